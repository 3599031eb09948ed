#pragma once

#include "support/play_test.h"
#include "support/talk_watch.h"

namespace casebook::test {

using Answer = std::vector<std::string>;
enum class Misses { None, One };

struct KnownQuestion {
    /// Some of its words.
    std::string_view text;
    Answer right;
    Answer wrong;
};

/// Every question of both cases.
const std::vector<KnownQuestion>& knownQuestions();

/// A player who knows the shipped game's screens.
class Detective : public Player {
public:
    using Player::Player;

    /// From a launch, through the logo and a first boot's notice, until the title menu can be touched.
    void reachTitle();
    /// From the title.
    void openOptions();

    /// From a launch to the save slots.
    void reachSlots();
    /// From the save slots to the case list, beginning the slot if it is free.
    void openSlot(int slot);
    /// From the case list to the start menu of the case with that id.
    void pickCase(int id);
    /// From a launch, in the first slot, until that case's prologue begins. The cases before it count as solved.
    void startCase(int id);

    /// From a launch, in the first slot, until that case has been loaded where it was left.
    void continueCase(int id);

    std::string page() const { return shownPage(); }
    std::string waitForPage();
    /// Sends the page that shows or comes next, and gives its words.
    std::string readPage();
    /// Sends pages until one with these words shows, and leaves that one.
    void readUntil(std::string_view words);
    /// Sends whatever pages come, and takes whatever cards are handed over, until the condition holds.
    void readUntil(std::string_view what, const Condition& condition);

    /// Whether a question waits for its answer.
    bool isAsked() const { return canTap("card_icon") && sees("decide"); }
    /// Sends pages until then.
    void readUntilAsked();
    /// The one that waits for its answer.
    const KnownQuestion& askedQuestion();
    /// Leaves exactly these chosen: the words as they read, or the cards by their names.
    void choose(const Answer& answer);
    /// Waits for a question, chooses, and decides.
    void answer(const Answer& answer);
    /// From any point of either case's battle until the game has left it. With `Misses::One` the player fails each
    /// question once.
    void winBattle(Misses misses = Misses::None);

    /// Sends pages of talk, cards and pages of the tutorial until the spot takes touches.
    void readUntilFreeInSpot();
    /// From a launch, through the first case's prologue and tutorial, to the overview of its spot.
    void reachSpot();
    /// From anywhere in a spot to the camera point with that button, such as "point_tea".
    void goToPoint(std::string_view button);
    /// From a camera point.
    void goToOverview();
    void zoomTo(float value) { slide("zoom_slider", value); }
    /// Whether the marker of that touch object can be tapped.
    bool seesMarker(std::string_view touchObject) const;

    /// Opens the tab menu and taps the icon of "spot", "question", "info", "outline" or "option".
    void chooseFromMenu(std::string_view state);

    /// Taps that marker, and waits until its card asks for a tap or an answer.
    void touchMarker(std::string_view touchObject);
    /// `touchMarker`, a yes to any question, and all that follows, until the spot takes touches again.
    void collect(std::string_view touchObject);
    bool owns(std::string_view card) const;
    /// From the running case's prologue or any view of its spots, until nothing is left to find and the spot takes
    /// touches. That includes winning the timed search.
    void collectAllEvidence();

    /// From a launch, through the second case's prologues, to the start of its timed search.
    void reachSearch();
    /// Taps Reply and answers with that card, and reads on until a spot takes touches.
    void replyWith(std::string_view card);
};

/// The shipped game, just launched on an empty store.
class GameTest : public BasicPlayTest<Detective> {
protected:
    void SetUp() override { playShippedGame(); }
};

} // namespace casebook::test
