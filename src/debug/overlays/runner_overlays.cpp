/*
 * Turns the state of the input lock and of the event runner into the text of two overlays, and
 * maps three keys to game speeds. TextOverlay's frame update asks for the text through report,
 * which returns an empty one when the service it reads has no instance. DebugBlockAllIcon
 * overrides that update, so it calls the base first, without which its text would no longer
 * refresh.
 */
#include "debug/overlays/runner_overlays.h"

#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "platform/input/input.h"

namespace casebook {
namespace {

struct Speed {
    platform::Key key;
    float timeScale;
    bool sendsTalks;
};

// Searched in this order, so if Z and C go down in the same frame, Z wins and the scale becomes
// 99.
constexpr std::array<Speed, 3> speeds{{
    {platform::Key::Z, 99, true},
    {platform::Key::X, 3, false},
    {platform::Key::C, 1, false},
}};

} // namespace

std::string DebugBlockAllIcon::report() {
    if (!BlockAllIcon::isInstance()) {
        return {};
    }
    const auto lock = BlockAllIcon::Instance();
    if (!lock->isBlocked()) {
        return "NoBlock" + lock->getRefCnt();
    }
    return format("{}Blocking {}\nBlockPosZ [{}]", ink::notable, lock->getRefCnt(), lock->object().position().z);
}

void DebugBlockAllIcon::everyFrame() {
    TextOverlay::everyFrame();
    if (const auto speed = std::ranges::find_if(speeds, platform::Input::keyWentDown, &Speed::key);
        speed != speeds.end()) {
        frameClock().setTimeScale(speed->timeScale);
        // X and C switch the automatic sending off again, as their sendsTalks is false. Without a
        // TalkSetting only the speed changes.
        if (TalkSetting::isInstance()) {
            TalkSetting::Instance()->DebugTalkAutoSend = speed->sendsTalks;
        }
    }
}

// A count of 2 after "EventItem : " gives "EventItem : Executing 2" in the notable colour; a count
// of 0 gives "EventItem : Idling" in the plain one.
void DebugEventPlayer::getDrawLine(std::string& out, std::string_view words, int count, bool eof) {
    out +=
        count != 0 ? format("{}{}Executing {}", ink::notable, words, count) : format("{}{}Idling", ink::plain, words);
    if (!eof) {
        out += '\n';
    }
}

std::string DebugEventPlayer::report() {
    std::string text;
    if (EventPlayer::isInstance()) {
        getDrawLine(text, "AutoEvent : ", EventPlayer::Instance()->getPlayAutoEventNum(), false);
        getDrawLine(text, "EventItem : ", EventPlayer::Instance()->getPlayEventNum(), true);
    }
    return text;
}

} // namespace casebook
