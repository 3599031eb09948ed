#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace platform {
class Button;
class SpriteText;
} // namespace platform

namespace casebook {

class SaveGameData;

/// The panel of one save slot, and the command that a tap on it plays. It finds its texts and icons among its
/// children by name, and does without those that are missing.
///
/// A button named "complete_icon" and two digits is lit when the slot has solved that set of `Global::CompleteInfo`.
class SaveSlotSetting final : public EventItemBase {
public:
    enum class eTextType { Date, Time, PlayTimeWord, PlayTime, ClearNumWord, ClearNum, NewGame, Max };

    static constexpr int FileNoMsgID = 7001;
    static constexpr int NewGameMsgID = 7202;
    static constexpr int PlayTimeMsgID = 7209;
    static constexpr int ClearNumMsgID = 7210;

    int SlotNo = 0;
    /// Lit while the slot is in use.
    Handle<platform::Button> DataIcon;
    /// Played once the slot is selected.
    Handle<EventItemBase> SelectEvent;
    SESetting SelectSE{true, eSE::SE_003_Dicede};

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    /// Shows the slot as it is now.
    void setup();

    void setActive(eTextType type, bool isActive) const;
    void setMessage(eTextType type, int messageID) const;
    void setMessage(eTextType type, std::string message) const;

private:
    void created() override;
    Routine firstRun() override;
    void enabled() override;

    void showProgress(SaveGameData& game) const;
    void showCompleteIcons(bool isInUse) const;
    Handle<platform::SpriteText> label(eTextType type) const;

    std::vector<std::pair<int, Handle<platform::Button>>> CompleteIcons;
    bool isSetuped_ = false;
};

} // namespace casebook
