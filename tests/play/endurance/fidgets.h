#pragma once

#include "support/player.h"

#include <random>

namespace casebook::test {

/// Chance that is the same for one seed on every machine, and apart from the game's own.
class Dice {
public:
    explicit Dice(unsigned seed) : source_(seed) {}

    /// From 0 up to but without `count`.
    int below(std::size_t count) { return static_cast<int>(source_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    /// Mostly a few frames, sometimes a second or two.
    int frames();

    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }

private:
    std::mt19937 source_;
};

/// What idle hands do to a touch screen. None of it waits for the game, or cares what comes of it.
class Fidgets {
public:
    Fidgets(Player& player, Dice& dice) : player_(player), dice_(dice) {}

    /// A run of fidgets of a few kinds, so that one spell drums on buttons and the next one only drags.
    void haveSpell();

private:
    using Vec2 = platform::Vec2;

    void tapAnywhere();
    void tapControl();
    void tapAgainAndAgain();
    void tapTwoControls();
    void holdControl();
    void drag();
    void addSecondFinger();
    void pressBack();
    void goToBackground();
    void dawdleUntilTimeIsShort();
    void leaveForTitle();

    Vec2 anywhere();
    /// Mostly one that a touch would reach, sometimes one that is covered.
    Vec2 someControl();
    Vec2 somewhere() { return dice_.oneIn(3) ? anywhere() : someControl(); }
    void tapOnceOffered(const Target& target);
    void pause() { player_.waitFrames(dice_.frames()); }

    Player& player_;
    Dice& dice_;
};

} // namespace casebook::test
