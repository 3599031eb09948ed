#pragma once

#include "play/players/detective.h"

#include <set>

namespace casebook::test {

struct Find;

/// The way through one case, in the first slot, by touch alone. It remembers nothing of the game: before each move it
/// looks at the screen, so it can be taken up on any screen, after any restart, and after any other player.
///
/// The second case's walkthrough solves the first one if it must.
class Walkthrough {
public:
    Walkthrough(Detective& player, int caseID) : player_(player), caseID_(caseID) {}

    /// Questions that the player is still to get wrong, once each, named by some of their words.
    std::set<std::string> mistakes;

    /// Until the case counts as solved and the case list takes touches.
    void solve();
    /// Until the report waits for its Continue. From outside the case this plays it again, even if it is solved.
    void reachEvaluation();
    /// The condition is tested between moves, and several times a second while there is none to make.
    void playUntil(std::string_view what, const Player::Condition& condition);
    /// Makes the next move, if the game waits for one.
    bool tryMove();

private:
    bool answerWindows();
    bool readOn();
    bool answerQuestion();
    bool lacksCardsToAnswer();
    bool closeDetours();
    bool searchSpot();
    bool flyTo(const Find& find);
    bool lookCloserFor(const Find& find);
    bool workBoard();
    bool enterCase();
    bool chooseCase();

    Detective& player_;
    int caseID_;
};

} // namespace casebook::test
