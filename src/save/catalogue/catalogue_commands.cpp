/*
 * Carries out Start in the case menu and, as a separate command, the wipe of a play in progress.
 * Start branches on the entry it was handed: with no play in progress it runs one list directly,
 * otherwise it loads a question and two lists into the select window. The wipe does not use that
 * entry but asks the mediator for the current case.
 */
#include "save/catalogue/catalogue_commands.h"

#include "dialogue/messages/message_resource.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "save/catalogue/mystery_setting.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "ui/windows/select_window.h"
#include "ui/windows/select_window_commands.h"
#include "ui/windows/system_window.h"

namespace casebook {
namespace {

constexpr int restartQuestion = 3500;
constexpr int clearingNotice = 216;

} // namespace

void EventMysteryStart::describe(Fields& fields) {
    EventChangeButtonBase::describe(fields);
    fields("GotoMainFileEvent", GotoMainFileEvent)("RestartMainFileEvent", RestartMainFileEvent);
    fields("BackToTopEvent", BackToTopEvent)("EnableSelectWindowEvent", EnableSelectWindowEvent);
}

// A handle left empty is logged under its field name, and creation goes on.
void EventMysteryStart::created() {
    const auto require = [](const auto& field, std::string_view fieldName) {
        if (!field) {
            Debug::LogError("{} NULL", fieldName);
        }
    };
    require(GotoMainFileEvent, "GotoMainFileEvent");
    require(RestartMainFileEvent, "RestartMainFileEvent");
    require(BackToTopEvent, "BackToTopEvent");
    require(EnableSelectWindowEvent, "EnableSelectWindowEvent");
}

Routine EventMysteryStart::firstRun() {
    co_await untilFound(&MessageResource::isInstance, "MessageResource NULL");
    co_await untilFound(&SelectWindow::isInstance, "SelectWindow NULL");
}

Routine EventMysteryStart::play(Handle<SceneObject>) {
    // Lives in the coroutine's frame, so it covers everything awaited below and ends with the
    // routine.
    const InputBlock block;
    playSE();
    if (selMystery_->isPlaying()) {
        co_await askWhetherToRestart();
    } else {
        co_await runList(GotoMainFileEvent->AutoEvents);
    }
}

Routine EventMysteryStart::askWhetherToRestart() {
    SelectWindow::Instance()->setMessage(restartQuestion);
    // Neither list is run here. The window gets the one for yes first and the one for no second,
    // before the command below shows it.
    SelectWindow::Instance()->setEvent(RestartMainFileEvent->AutoEvents, BackToTopEvent->AutoEvents);
    co_await runCommand(object(), EnableSelectWindowEvent);
    setDisableButtons(object().parent(), true);
}

Routine EventInitSaveData::play(Handle<SceneObject>) {
    const auto progress = SaveDataMediator::Instance()->getCurrentMysteryEnvData();
    const auto window = SystemWindow::Instance();
    window->setShow(true);
    co_await run(window->drawMessage(clearingNotice));
    // Without a record the notice is still shown, and only the reset is skipped.
    if (progress) {
        progress->resetSaveData(false);
    }
    window->setShow(false);
}

} // namespace casebook
