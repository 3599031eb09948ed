#include "save/save_notices.h"

#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/event_player.h"
#include "ui/windows/system_window.h"

namespace casebook {
namespace {

constexpr int keptSaveDataNotice = 42;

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

} // namespace casebook
