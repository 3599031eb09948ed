#include "save/save_notices.h"

#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "platform/store/current_store.h"
#include "ui/windows/end_window.h"
#include "ui/windows/system_window.h"

namespace casebook {
namespace {

constexpr int keptSaveDataNotice = 42;
constexpr int savingFailsNotice = 43;

/// A failure that the retries of the following frames mend within this many seconds says nothing.
constexpr double patience = 2;

/// A page of the system window holds lines of 40 characters.
constexpr std::size_t lineLength = 38;

/// The folder, broken after a slash wherever it would be too long for a line, and then the file on a line of its own.
std::string linesOf(const std::filesystem::path& file) {
    std::string lines;
    std::size_t lineStart = 0;
    for (const auto& part : file.parent_path()) {
        const std::string step = part == "/" ? "/" : part.string() + "/";
        if (lines.size() > lineStart && lines.size() - lineStart + step.size() > lineLength) {
            lines += '\n';
            lineStart = lines.size();
        }
        lines += step;
    }
    return lines + '\n' + file.filename().string();
}

Routine untilNoticesCanBeShown() {
    co_await until([] {
        return SystemWindow::Instance()->drawer && TalkSetting::isInstance() && MessageResource::isInstance() &&
               MessageResource::Instance()->commonMessageResource;
    });
}

/// Nothing is played, input is free and the game runs: the player could go on at any moment.
bool isWaitingForThePlayer() {
    const auto window = SystemWindow::Instance();
    if (!window || !window->drawer || window->isShowing()) {
        return false;
    }
    const auto runner = EventPlayer::Instance();
    const auto lock = BlockAllIcon::Instance();
    const auto quitWindow = EndWindow::Instance();
    return runner && !runner->isPlaying() && !runner->isReserveNextScene() && lock && !lock->isBlocked() &&
           frameClock().timeScale() > 0 && !(quitWindow && quitWindow->isEndWindowOpen());
}

Routine tellThatSavingFails() {
    co_await untilNoticesCanBeShown();
    const auto window = SystemWindow::Instance();
    co_await run(window->drawNotice(window->getMessageDrawInfo(savingFailsNotice)));
}

} // namespace

Routine tellOfKeptSaveData(std::filesystem::path copy) {
    if (!SystemWindow::isInstance()) {
        co_return;
    }
    co_await untilNoticesCanBeShown();
    const auto window = SystemWindow::Instance();
    std::vector<MessageDrawInfo> pages = window->getMessageDrawInfo(keptSaveDataNotice);
    pages.push_back(window->measure(linesOf(copy)));
    co_await run(window->drawNotice(std::move(pages)));
}

void SavingWatch::everyFrame() {
    if (!platform::store().isFailing()) {
        failingSince_.reset();
        hasTold_ = false;
        return;
    }
    const double now = frameClock().realTime();
    failingSince_ = failingSince_.value_or(now);
    if (!hasTold_ && now - *failingSince_ >= patience && isWaitingForThePlayer()) {
        hasTold_ = true;
        run(tellThatSavingFails());
    }
}

} // namespace casebook
