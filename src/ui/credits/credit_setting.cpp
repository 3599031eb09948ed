/*
 * Runs the credits from one routine: wait for the music, work out how long a page stays, turn the
 * pages, then leave through the button's own scene change. The page numbering and the button are
 * checked when the content is read and cached at creation, so the later steps use them unchecked.
 * Between turns the player can still press the button; if an event is playing or a scene change is
 * reserved when a page's wait ends, the paging stops and leaves the exit to it.
 */
#include "ui/credits/credit_setting.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/events/screens/event_change_scene.h"
#include "frame/log/debug.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/top_scenes.h"
#include "frame/sound/common_snd_player.h"
#include "platform/controls/button.h"

#include <charconv>

namespace casebook {
namespace {

constexpr size_t prefixLength = 4;
constexpr float turnTime = 1;

/// 0 for a name without a number.
int numberOfPage(std::string_view name) {
    // Clamping keeps `substr` from throwing on a name shorter than the prefix. "page12" leaves
    // "12", which gives 12.
    const std::string_view digits = name.substr(std::min(prefixLength, name.size()));
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

float musicLength() {
    return CommonSndPlayer::Instance()->getPlayingBGMTime();
}

/// The player has asked to leave, or something else has taken over.
bool isInterrupted() {
    const auto runner = EventPlayer::Instance();
    return runner->isPlaying() || runner->isReserveNextScene();
}

} // namespace

void CreditSetting::describe(Fields& fields) {
    fields("Pages", Pages)("ChangeScene", ChangeScene);
}

void CreditSetting::afterReading() {
    if (!Pages || pages().empty()) {
        throw ContentError("the credits need at least one page");
    }
    for (int number = 1; const auto& page : pages()) {
        // The pages come sorted, so a gap or a duplicate shows as a mismatch: with 1, 2, 2 the
        // third page is compared with 3.
        if (numberOfPage(page->name()) != number++) {
            throw ContentError(format("the pages must be numbered from 1 without gaps, but there is {}", page->name()));
        }
    }
    if (!ChangeScene || !ChangeScene->object().get<platform::Button>()) {
        throw ContentError("ChangeScene must be a command on a button");
    }
}

std::vector<Handle<SceneObject>> CreditSetting::pages() const {
    auto pages = Pages->children();
    std::ranges::sort(pages, {}, [](const auto& page) { return numberOfPage(page->name()); });
    return pages;
}

void CreditSetting::created() {
    pages_ = pages();
    for (const auto& page : pages_) {
        if (page != pages_.front()) {
            page->setActiveWithChildren(false);
        }
    }
    btn_ = ChangeScene->object().get<platform::Button>();
}

Routine CreditSetting::firstRun() {
    co_await waitForMusic();
    shareMusicAmongPages();
    co_await update();
    if (isFinish_ && !isInterrupted()) {
        co_await leave();
    }
}

Routine CreditSetting::waitForMusic() {
    co_await until([scene = object().get<CreditScene>()] { return scene->isFinishStart(); });
    // A length of 0 would give the pages no time at all, so this asks again each frame until there
    // is one.
    while (musicLength() == 0) {
        co_await nextFrame();
        Debug::Log("{}", musicLength());
    }
}

void CreditSetting::shareMusicAmongPages() {
    // Each page is charged one turn, though the last page has none. With 100 seconds of music and
    // 5 pages, 5 seconds go to turns and 19 to each page, so the last wait ends after 5 * 19 + 4 *
    // 1 = 99 seconds. Music shorter than the turns gives a wait of 0.
    const float fadeTotal = turnTime * pageMax();
    const float pageTotal = std::max(musicLength() - fadeTotal, 0.f);
    changeTime_ = pageTotal / pageMax();
    Debug::Log("TotalTime : {}\nFadeTime  : {}\nPageTotalTime  : {}\nPageChangeTime : {}", musicLength(), fadeTotal,
               pageTotal, changeTime_);
}

Routine CreditSetting::update() {
    while (true) {
        co_await waitSeconds(changeTime_);
        // Set before the interruption is looked at, so it can be true although the player is
        // already leaving. That is why `firstRun` asks about both.
        isFinish_ = nowPage_ == pageMax();
        if (isFinish_ || isInterrupted()) {
            co_return;
        }
        co_await nextPage();
    }
}

Routine CreditSetting::nextPage() {
    const InputBlock block;
    setButtonDelegate(true);
    co_await run(Fade::startFadeOut(turnTime / 2));
    // The swap falls between the two fades. `nowPage_` counts from 1, so page 2 is `pages_[1]`.
    pages_[nowPage_ - 1]->setActiveWithChildren(false);
    ++nowPage_;
    pages_[nowPage_ - 1]->setActiveWithChildren(true);
    co_await run(Fade::startFadeIn(turnTime / 2));
    setButtonDelegate(false);
}

Routine CreditSetting::leave() {
    // This departure comes without a press, so the command's sound is turned off.
    ChangeScene->SE.isPlaySE = false;
    // With the handler off, a press cannot call the player again while the command runs.
    setButtonDelegate(true);
    co_await runCommand(object(), ChangeScene);
    setButtonDelegate(false);
}

void CreditSetting::setButtonDelegate(bool isRemove) {
    const platform::ControlHandler playCommands{EventPlayer::Instance(), &EventPlayer::callTouchEvent};
    if (isRemove) {
        btn_->removeHandler(playCommands);
    } else {
        btn_->addHandler(playCommands);
    }
}

} // namespace casebook
