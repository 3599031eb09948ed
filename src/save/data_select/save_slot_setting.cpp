/*
 * Fills one slot's panel from the mediator and reacts to a tap on it. The first fill waits until
 * the save data is ready; from then on, being enabled fills the panel again. A fill switches
 * between two looks, the progress texts of a slot in use and the new-game text of a free one, and
 * then sets the icons. A tap selects the slot before it runs the follow-up command.
 */
#include "save/data_select/save_slot_setting.h"

#include "dialogue/messages/message_resource.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "frame/settings/global.h"
#include "platform/controls/button.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/world/children.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

using platform::Button;
using platform::ControlState;
using platform::SpriteText;

/// By `eTextType`.
constexpr std::array textNames{"date", "time", "play_text", "play_time", "clear_text", "clear_count", "newgame_text"};
constexpr std::string_view completeIconName = "complete_icon";
constexpr std::string_view black = "[#000000]";
constexpr int timeSeparatorMsgID = 7207;
constexpr int mostHoursShown = 999;

void light(Button& icon, bool isLit) {
    icon.setState(isLit ? ControlState::Active : ControlState::Disabled);
}

} // namespace

void SaveSlotSetting::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("SlotNo", SlotNo)("DataIcon", DataIcon)("SelectEvent", SelectEvent)("SelectSE", SelectSE);
}

void SaveSlotSetting::created() {
    for (const auto& child : object().children()) {
        const auto icon = child->get<Button>();
        // A child that also carries a SpriteText is passed over. A button named "complete_icon03"
        // is kept with set number 3; one without a readable number is kept with -1 and is sorted
        // out when the icons are shown.
        if (icon && !child->get<SpriteText>() && isNamedWith(*child, completeIconName)) {
            const auto setIndex = numberInName(*child, completeIconName, 2);
            CompleteIcons.emplace_back(setIndex.value_or(-1), icon);
        }
    }
}

Routine SaveSlotSetting::firstRun() {
    co_await untilSaveDataIsReady();
    setup();
    isSetuped_ = true;
}

void SaveSlotSetting::enabled() {
    // The panel can be enabled while firstRun is still waiting for the save data, and setup must
    // not read the slot before then.
    if (isSetuped_) {
        setup();
    }
}

Routine SaveSlotSetting::play(Handle<SceneObject>) {
    // Lives until the routine ends, and so also covers the whole run of SelectEvent.
    const InputBlock block;
    SelectSE.play();
    // Must precede SelectEvent, since commands such as EventCreateSaveSlot act on whichever slot
    // is selected.
    SaveDataMediator::Instance()->setSelectSaveSlot(SlotNo);
    if (SelectEvent) {
        co_await runCommand(object(), SelectEvent);
    }
}

void SaveSlotSetting::setup() {
    using enum eTextType;
    const auto mediator = SaveDataMediator::Instance();
    const bool isInUse = mediator->isUseSlot(SlotNo);
    for (const eTextType type : {Date, Time, PlayTimeWord, PlayTime, ClearNumWord, ClearNum}) {
        setActive(type, isInUse);
    }
    setActive(NewGame, !isInUse);
    if (isInUse) {
        // The game data is dereferenced without a check, so this call belongs in the branch for a
        // slot in use.
        showProgress(*mediator->getGameData(SlotNo));
    } else {
        setMessage(NewGame, NewGameMsgID);
    }
    if (DataIcon) {
        light(*DataIcon, isInUse);
    }
    showCompleteIcons(isInUse);
}

void SaveSlotSetting::showProgress(SaveGameData& game) const {
    using enum eTextType;
    // Kept as a string of its own because the Message is a temporary. If the message is not found,
    // the text of a default Message stands in.
    const std::string colon = MessageResource::Instance()->getMessage(timeSeparatorMsgID).value_or(Message()).text;

    const SaveDateData& date = game.getDateData();
    setMessage(Date, format("{}{}/{}/{}", black, date.getYear(), date.getMonth(), date.getDay()));
    setMessage(Time, format("{}{}{}{}", black, date.getHour(), colon, date.getMinute()));

    const SavePlayTime& played = game.getPlayTime();
    // Past the limit the clock stops at its highest reading: 1000 hours 12 minutes shows 999 and
    // 59, while 999 hours 12 minutes still shows 999 and 12. Seven hours five minutes shows as 007
    // and 05.
    const int minutes = played.getHour() > mostHoursShown ? 59 : played.getMinute();
    setMessage(PlayTimeWord, PlayTimeMsgID);
    setMessage(PlayTime, format("{}{:03}{}{:02}", black, std::min(played.getHour(), mostHoursShown), colon, minutes));

    setMessage(ClearNumWord, ClearNumMsgID);
    setMessage(ClearNum, format("{}{:02}", black, SaveDataMediator::Instance()->countCleared(SlotNo)));
}

void SaveSlotSetting::showCompleteIcons(bool isInUse) const {
    for (const auto& [setIndex, icon] : CompleteIcons) {
        if (!isInUse) {
            icon->object().setActiveWithChildren(false);
        } else if (const CompleteInfo* set = Global::Instance()->getCompleteInfo(setIndex)) {
            // In a slot in use the icon is visible whether or not the set is solved; only its
            // lighting tells the two apart. An icon whose number has no set is logged and left as
            // it was.
            icon->object().setActiveWithChildren(true);
            light(*icon, SaveDataMediator::Instance()->areAllCleared(set->MysteryIDs, SlotNo));
        } else {
            Debug::LogWarning("Invalid Value Number !! [{}]", icon->name());
        }
    }
}

void SaveSlotSetting::setActive(eTextType type, bool isActive) const {
    if (const auto text = label(type)) {
        text->object().setActiveWithChildren(isActive);
    }
}

void SaveSlotSetting::setMessage(eTextType type, int messageID) const {
    if (const auto text = label(type)) {
        showMessage(*text, messageID);
    }
}

void SaveSlotSetting::setMessage(eTextType type, std::string message) const {
    if (const auto text = label(type)) {
        text->setText(std::move(message));
    }
}

Handle<SpriteText> SaveSlotSetting::label(eTextType type) const {
    // The enum value is the index into textNames, so the two must keep the same order:
    // PlayTimeWord is 2 and finds "play_text". Max has no name, and at() throws for it.
    return platform::getOnChild<SpriteText>(object(), textNames.at(int(type)));
}

} // namespace casebook
