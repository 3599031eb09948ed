/*
 * Plays a case by looking at the screen and making one move at a time until a condition holds.
 * Each look tries the handlers from the frontmost layer to the rearmost, and the first that acts
 * ends the move. Where to go next comes from the save and from nextFind, and the answers come from
 * the table of known questions. The only plan kept between moves is the set of mistakes still to
 * be made.
 */
#include "play/players/walkthrough.h"

#include "deduction/board/question_setting.h"
#include "deduction/questions/question_mode_top.h"
#include "exploration/camera/camera_point_setting.h"
#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_zoom_camera.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/scenes/case/main_state_mng.h"
#include "platform/graphics/screen.h"
#include "play/players/finds.h"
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

// Saves that are absent or not yet set up, as may be the case around a restart, count as not
// solved.
bool isSolved(int caseID) {
    const auto saves = SaveDataMediator::Instance();
    return saves && saves->isEndSetup() && saves->getMysteryEnvData(caseID, 0)->IsClear;
}

} // namespace

void Walkthrough::solve() {
    playUntil("the case is solved", [this] { return isSolved(caseID_) && player_.canTap("back_to_slots"); });
}

// The case is checked too, because the walkthrough may first have to solve the case before it,
// whose report has the same Continue. The condition is tested before each move, so enterCase does
// not tap that button away.
void Walkthrough::reachEvaluation() {
    playUntil("the report is complete",
              [this] { return player_.canTap("way_on/continue") && currentGame().getSelectMysteryID() == caseID_; });
}

// There are two limits: one on the total of moves, and one on the time without a move, which
// starts again after each. With a look every 0.2 seconds, about 300 looks in a row that find
// nothing to do end the play.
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

// The order matters: || stops at the first handler that acts, so whatever lies behind an open
// window is not tried before the window is dealt with.
bool Walkthrough::tryMove() {
    // From the front of the screen to its back.
    return answerWindows() || closeDetours() || answerQuestion() || readOn() || searchSpot() || workBoard() ||
           enterCase();
}

bool Walkthrough::answerWindows() {
    if (player_.tryTap("quit_window/no")) {
        return true;
    }
    if (!player_.canTap("select_window/yes")) {
        return false;
    }
    // Only these windows get a yes; others are declined, so that the walkthrough does not leave by
    // accident. The text is tested before lacksCardsToAnswer, which needs a question on the
    // screen.
    const bool leadsOn = player_.reads("Ready to name") || player_.reads("Try the search again") ||
                         (player_.reads("Leave this question") && lacksCardsToAnswer());
    player_.tap(leadsOn ? "select_window/yes" : "select_window/no");
    return true;
}

bool Walkthrough::closeDetours() {
    if (const auto questions = QuestionModeTop::instance(); questions && questions->isShowingSLCardLog()) {
        return player_.tryTap("card_icon");
    }
    if (isTabMenuOpen() && !BlockAllIcon::Instance()->isBlocked()) {
        player_.tapScreen();
        return true;
    }
    // The photo screen has no button of its own to look for, so it is told by its outline being
    // there while back_to_case cannot be tapped.
    const bool showsPhoto = findObject("main_outline") && !player_.canTap("back_to_case");
    if (showsPhoto && player_.reads("The story so far")) {
        player_.tapScreen();
        return true;
    }
    return player_.tryTap("close_filter") || player_.tryTap("back_to_case") || player_.tryTap("options_screen/back") ||
           player_.tryTap("credits/back");
}

bool Walkthrough::answerQuestion() {
    if (!player_.isAsked()) {
        return false;
    }
    // The window that this opens is answered with yes by answerWindows, for the same reason: a
    // needed card is not owned yet.
    if (lacksCardsToAnswer()) {
        return player_.tryTap("return_icon");
    }
    const KnownQuestion& asked = player_.askedQuestion();
    const auto isThisOne = [&](const std::string& words) { return asked.text.find(words) != std::string_view::npos; };
    // A planned mistake is struck off as it is made, so the question is answered rightly when it
    // comes back. With "Who took" in mistakes, the first answer is card001_sus_001 and the next
    // card001_sus_003.
    player_.answer(std::erase_if(mistakes, isThisOne) > 0 ? asked.wrong : asked.right);
    return true;
}

// Only cards can be lacking; words count as available.
bool Walkthrough::lacksCardsToAnswer() {
    return std::ranges::any_of(player_.askedQuestion().right, [this](const std::string& choice) {
        return choice.starts_with("card") && !player_.owns(choice);
    });
}

bool Walkthrough::readOn() {
    if (player_.tryTap("prompt/text_base")) {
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
    if (!findObject("main_spot") || !SpotConfig::isFinishSetup() || BlockAllIcon::Instance()->isBlocked()) {
        return false;
    }
    const Find* find = nextFind();
    // With nothing left to find, the way on is the reply during the timed search and the questions
    // otherwise.
    if (!find) {
        return player_.tryTap(MainStateMng::isSearchCriminalMode() ? "reply_button" : "question_icon");
    }
    if (player_.tryTap(format("{}/marker_point", find->touchObject))) {
        return true;
    }
    return SpotConfig::getCameraSetting()->isBirdsEyeView() ? flyTo(*find) : lookCloserFor(*find);
}

bool Walkthrough::flyTo(const Find& find) {
    const Target button = format("{}/point", find.point);
    if (player_.tryTap(button)) {
        return true;
    }
    // The view has been moved away from it: pull it towards the middle, and turn the room a little.
    const auto objects = button.objects();
    if (objects.empty()) {
        return false;
    }
    const Vec2 middle = platform::Screen::size() / 2;
    // A button without a pixel is treated as being in the middle, which makes the pan zero and
    // leaves the turning to the drag.
    const Vec2 pixel = pixelOf(objects.front()->position(), *objects.front()).value_or(middle);
    // One pan covers at most a quarter of the screen in each direction. On a screen 1920 wide, a
    // button 600 to the right of the middle gives -600, which is cut to -480; later moves do the
    // rest.
    player_.pan(clamp(middle - pixel, -middle / 2.0f, middle / 2.0f));
    if (!player_.canTap(button)) {
        player_.dragFrom(middle - Vec2(100, 150), {200, 0});
    }
    // Counts as a move even if the button is still out of reach, so repeated attempts are bounded
    // by mostMoves.
    return true;
}

bool Walkthrough::lookCloserFor(const Find& find) {
    // The markers come with the controls.
    if (!player_.canTap("overview_button")) {
        return false;
    }
    const auto camera = SpotConfig::getCameraSetting();
    const bool isThere = camera->getCameraParam(camera->getNowCameraIdx())->Button->name() == find.point;
    // The zoom is set only at the right point and when it is off by more than 0.1, which keeps the
    // same zoom from being repeated. At another point, or if the marker still cannot be tapped,
    // the way leads back to the overview.
    if (isThere && std::abs(SpotConfig::getZoomCameraSlider()->getValue() - find.zoom) > 0.1f) {
        player_.zoomTo(find.zoom);
        return true;
    }
    return player_.tryTap("overview_button");
}

bool Walkthrough::workBoard() {
    if (!findObject("main_question") || !player_.canTap("back_to_spot")) {
        return false;
    }
    // Evidence comes before questions, so the board is left as long as a find remains.
    if (nextFind()) {
        return player_.tryTap("back_to_spot");
    }
    for (const auto& node : findComponents<QuestionSetting>()) {
        if (node->isAppear() && node->isLock() && !node->isCriminal()) {
            return player_.tryTap(node->object().child("mystery"));
        }
    }
    return player_.tryTap("board/touch_icon") || player_.tryTap("back_to_spot");
}

bool Walkthrough::enterCase() {
    // Slot 0 is the one played in, shown as slot_1. The menu of another slot is closed again.
    if (player_.canTap("slot_menu/select_menu_02")) {
        return player_.tryTap(SaveDataMediator::Instance()->getSelectSaveSlot() == 0 ? "slot_menu/select_menu_02"
                                                                                     : "back_to_shelf");
    }
    return player_.tryTap("way_on/continue") || player_.tryTap("title_menu/start") || player_.tryTap("slot_1") ||
           chooseCase();
}

bool Walkthrough::chooseCase() {
    const bool isBrowsing = player_.canTap("back_to_slots");
    if (!isBrowsing && !player_.canTap("start_menu/select_menu_02")) {
        return false;
    }
    if (SaveDataMediator::Instance()->getSelectSaveSlot() != 0) {
        return player_.tryTap("back_to_slots") || player_.tryTap("start_menu/select_menu_04");
    }
    // The first unsolved case before caseID_, or caseID_ itself. For case 1 this gives 0 while
    // case 0 is unsolved and 1 afterwards. It never goes past caseID_, so a solved case can be
    // played again.
    int wanted = 0;
    while (wanted < caseID_ && isSolved(wanted)) {
        ++wanted;
    }
    if (isBrowsing) {
        player_.pickCase(wanted);
        return true;
    }
    if (currentGame().getSelectMysteryID() != wanted) {
        return player_.tryTap("start_menu/select_menu_04");
    }
    return player_.tryTap("start_menu/select_menu_03") || player_.tryTap("start_menu/select_menu_02");
}

} // namespace casebook::test
