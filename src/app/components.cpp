#include "app/components.h"

#include "debug/debug_menu_factory.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/settings/global.h"
#include "platform/scenes/component_registry.h"
#include "save/commands/boot_commands.h"
#include "save/commands/progress_checks.h"
#include "save/commands/save_commands.h"
#include "save/mystery/save_mystery_data_setter.h"
#include "save/mystery_id_converter.h"
#include "save/save_data_mediator.h"
#include "save/save_icon.h"

namespace casebook {

void addGameComponents(platform::ComponentRegistry& registry) {
    registry.add<EventPlayer, BlockAllIcon>();
    registry.add<Global>();
    registry.add<DebugMenuFactory>();
    registry.add<SaveDataMediator, SaveIcon, MysteryIDConverter, SaveMysteryDataSetter>();
    registry.add<EventEnvDataCheck, EventArriveQuestionFlagCheck, EventChangeSaveMysteryData>();
    registry.add<EventForceSave, EventResetSaveMysteryDataSetter, EventPlayFirstBoot, EventPlayVU>();
}

} // namespace casebook
