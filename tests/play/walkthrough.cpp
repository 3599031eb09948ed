/*
 * Plays the game by itself from whatever screen it is on until a condition holds. A loop looks at
 * the screen, makes at most one move and waits a moment. The moves are tried from the front of the
 * screen to the back, and one that finds nothing to do passes to the next. No position in the
 * story is stored, so it can go on after a restart or a detour; its only memory is the list of
 * mistakes still to make.
 */
#include "play/walkthrough.h"

#include "deduction/board/question_setting.h"
#include "deduction/questions/question_mode_top.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook::test {
namespace {

constexpr double secondsBetweenLooks = 0.2;
/// The credits cannot be skipped.
constexpr double longestWait = 60;
/// Far more than both cases take: a player who needs more is going round in circles.
constexpr int mostMoves = 1500;

// Looks at the first slot only. While the saves are missing or still being set up, as just after a
// restart, the answer is no.
bool isSolved(int caseID) {
    const auto saves = SaveDataMediator::Instance();
    return saves && saves->isEndSetup() && saves->getMysteryEnvData(caseID, 0)->IsClear;
}

} // namespace

void Walkthrough::solve() {
    // A solved case is not enough: the case list must be open too, so that callers can go on from
    // there.
    playUntil("the case is solved", [this] { return isSolved(caseID_) && player_.canTap("back_to_slots"); });
}

void Walkthrough::reachEvaluation() {
    playUntil("the report is complete",
              [this] { return player_.canTap("way_on/continue") && currentGame().getSelectMysteryID() == caseID_; });
}

// Looks before it moves, so a condition that already holds costs no tap. Any move resets the
// waiting time, so giving up takes either more than 60 seconds without a move, about 300 looks, or
// more than 1500 moves.
void Walkthrough::playUntil(std::string_view what, const Player::Condition& condition) {
    int moves = 0;
    double waited = 0;
    while (!condition()) {
        if (moves > mostMoves || waited > longestWait) {
            player_.giveUp(format("The walkthrough does not get to where {}", what));
        }
        if (tryMove()) {
            ++moves;
            waited = 0;
        }
        player_.wait(secondsBetweenLooks);
        waited += secondsBetweenLooks;
    }
}

// The first step that acts ends the look, because its tap may change the screen. The order
// matters: a window has to be answered before anything behind it is tried.
bool Walkthrough::tryMove() {
    // From the front of the screen to its back.
    return answerWindows() || closeDetours() || answerQuestion() || readOn() || searchSpot() || workBoard() ||
           enterCase();
}

bool Walkthrough::tapIfOffered(const Target& target) {
    if (!player_.canTap(target)) {
        return false;
    }
    player_.tap(target);
    return true;
}

bool Walkthrough::answerWindows() {
    if (tapIfOffered("quit_window/no")) {
        return true;
    }
    if (!player_.canTap("select_window/yes")) {
        return false;
    }
    // Yes is given only where it leads on; other questions in this window are declined.
    const bool leadsOn = player_.reads("Ready to name") || player_.reads("Try the search again");
    player_.tap(leadsOn ? "select_window/yes" : "select_window/no");
    return true;
}

bool Walkthrough::closeDetours() {
    if (const auto questions = QuestionModeTop::instance(); questions && questions->isShowingSLCardLog()) {
        return tapIfOffered("card_icon");
    }
    // While the icons are blocked the menu is left alone until a later look.
    if (isTabMenuOpen() && !BlockAllIcon::Instance()->isBlocked()) {
        player_.tapScreen();
        return true;
    }
    return tapIfOffered("close_filter") || tapIfOffered("back_to_case") || tapIfOffered("options_screen/back") ||
           tapIfOffered("credits/back");
}

bool Walkthrough::answerQuestion() {
    if (!player_.isAsked()) {
        return false;
    }
    const KnownQuestion& asked = player_.askedQuestion();
    const auto isThisOne = [&](const std::string& words) { return asked.text.find(words) != std::string_view::npos; };
    // Erasing makes each miss happen once: with "get in" listed, the first question containing it
    // gets the wrong answer and the next asking the right one. Fragments that match nothing stay
    // in the list.
    player_.answer(std::erase_if(mistakes, isThisOne) > 0 ? asked.wrong : asked.right);
    return true;
}

bool Walkthrough::readOn() {
    if (tapIfOffered("prompt/text_base")) {
        return true;
    }
    const bool asksForTap = !player_.page().empty() || player_.reads("Tap to go on") ||
                            player_.sees("tutorial_window_parent/send_icon") || player_.reads("Tap to begin");
    if (asksForTap) {
        player_.tapScreen();
    }
    return asksForTap;
}

bool Walkthrough::searchSpot() {
    // The spot may exist before it is ready, and for that time this step leaves the look to the
    // others.
    if (!findObject("main_spot") || !SpotConfig::isFinishSetup() || BlockAllIcon::Instance()->isBlocked()) {
        return false;
    }
    player_.collectAllEvidence();
    player_.tap("question_icon");
    return true;
}

bool Walkthrough::workBoard() {
    if (!findObject("main_question") || !player_.canTap("back_to_spot")) {
        return false;
    }
    for (const auto& node : findComponents<QuestionSetting>()) {
        // Takes the first question that is in view and still locked. If it cannot be tapped yet,
        // the result is false and the loop waits, rather than leaving the board too early.
        if (node->isAppear() && node->isLock() && !node->isCriminal()) {
            return tapIfOffered(node->object().child("mystery"));
        }
    }
    return tapIfOffered("board/touch_icon") || tapIfOffered("back_to_spot");
}

bool Walkthrough::enterCase() {
    if (player_.canTap("slot_menu/select_menu_02")) {
        // The menu may belong to a slot opened on a detour, and then the way leads back to the
        // shelf.
        return tapIfOffered(SaveDataMediator::Instance()->getSelectSaveSlot() == 0 ? "slot_menu/select_menu_02"
                                                                                   : "back_to_shelf");
    }
    return tapIfOffered("way_on/continue") || tapIfOffered("title_menu/start") || tapIfOffered("slot_1") ||
           chooseCase();
}

bool Walkthrough::chooseCase() {
    const bool isBrowsing = player_.canTap("back_to_slots");
    if (!isBrowsing && !player_.canTap("start_menu/select_menu_02")) {
        return false;
    }
    // The list has the button back to the slots, so from the start menu of a wrong slot the list
    // comes first.
    if (SaveDataMediator::Instance()->getSelectSaveSlot() != 0) {
        return tapIfOffered("back_to_slots") || tapIfOffered("start_menu/select_menu_04");
    }
    int wanted = 0;
    // Stops at the first unsolved case before the wanted one. For case 1 that is 0 until case 0 is
    // solved and 1 afterwards; for case 0 the loop never runs, so a solved case can be replayed.
    while (wanted < caseID_ && isSolved(wanted)) {
        ++wanted;
    }
    if (isBrowsing) {
        player_.pickCase(wanted);
        return true;
    }
    // The start menu offers the case selected last, so any other has to be picked from the list.
    if (currentGame().getSelectMysteryID() != wanted) {
        return tapIfOffered("start_menu/select_menu_04");
    }
    return tapIfOffered("start_menu/select_menu_03") || tapIfOffered("start_menu/select_menu_02");
}

} // namespace casebook::test
