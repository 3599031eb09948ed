/*
 * Asks whether to quit, in a window that the back key toggles. everyFrame() does nothing until
 * firstRun() has found the window; from then on it closes the window under a near input block,
 * reads the key otherwise, and keeps the question up to date. setActive() holds game time when the
 * window goes from closed to open and releases it on the way back.
 */
#include "ui/windows/end_window.h"

#include "dialogue/messages/message_resource.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/sound/common_snd_player.h"
#include "platform/base/machine.h"
#include "platform/controls/control.h"
#include "platform/input/input.h"
#include "platform/store/current_store.h"

namespace casebook {
namespace {

constexpr int quitQuestion = 40;
constexpr int quitLosingProgressQuestion = 41;

bool isBackKeyBlocked() {
    const SceneObject& plane = BlockAllIcon::Instance()->object();
    // A smaller z counts as nearer the front: an active block at -297 shuts the key out, one at
    // -100 does not.
    return plane.isActive() && plane.localPosition().z < EndWindow::backKeyDepth;
}

} // namespace

void EndWindow::afterReading() {
    const auto window = object().child("window");
    // firstRun() uses this child unchecked, so its absence is reported here.
    if (!window) {
        throw ContentError("the quit window needs a child \"window\"");
    }
    checkParts(*window);
}

Routine EndWindow::firstRun() {
    co_await until([] { return MessageResource::isInstance() && MessageResource::Instance()->commonMessageResource; });
    co_await until(EventPlayer::isInstance);
    windowObj = object().child("window");
    findParts(*windowObj);
    const platform::ControlHandler handler{this, &EndWindow::endWindowButtons};
    setDelegate(handler, handler);
    askWhatHolds();
    setActive(false);
}

void EndWindow::everyFrame() {
    if (!windowObj) {
        return;
    }
    if (isBackKeyBlocked()) {
        // Tested first, or setActive() would log a repeated call on each frame that the block
        // lasts.
        if (isEndWindowOpen()) {
            setActive(false);
        }
    } else if (platform::Input::keyWentDown(platform::Key::Back)) {
        setActive(!isEndWindowOpen());
    }
    if (isEndWindowOpen()) {
        askWhatHolds();
    }
}

/// The store retries while the window is open, and may succeed or begin to fail.
void EndWindow::askWhatHolds() {
    const int question = platform::store().isFailing() ? quitLosingProgressQuestion : quitQuestion;
    // The text is set only when the question changes. question_ starts at 0, which is neither
    // question, so the first call sets it.
    if (std::exchange(question_, question) != question) {
        setMessage(question);
    }
}

void EndWindow::setActive(bool isOpen) {
    if (!windowObj) {
        Debug::Log("End Window Object was null pointer.");
        return;
    }
    if (isEndWindowOpen() == isOpen) {
        Debug::LogWarning("Already setActive Flg is {}", isOpen);
    }
    // Taken before the switch, since isEndWindowOpen() changes with it. A repeated call leaves the
    // time alone: opening twice holds it once.
    const bool wasOpen = isEndWindowOpen();
    windowObj->setActiveWithChildren(isOpen);
    if (isOpen && !wasOpen) {
        frameClock().holdTime();
    } else if (!isOpen && wasOpen) {
        frameClock().releaseTime();
    }
}

void EndWindow::endWindowButtons(platform::Control& control) {
    // Both buttons share this handler and are told apart by name; any other name does nothing.
    if (control.name() == "yes") {
        platform::quit();
    } else if (control.name() == "no") {
        CommonSndPlayer::Instance()->playSEDefault(eSE::SE_004_Return, eSEAudio::OneShot1);
        setActive(false);
    }
}

} // namespace casebook
