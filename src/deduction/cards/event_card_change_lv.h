#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"
#include "save/mystery/card_kinds.h"

namespace casebook {

class CardSetting;
class EventWaitTouch;

struct TargetLv {
    eCardTextType Type = eCardTextType::Text;
    int Level = 0;

    void describe(Fields& fields);
};

/// Brings a card to the middle of the screen, rewrites it in a blaze of light, and waits for a tap.
class EventCardChangeLv final : public EventItemBase {
public:
    std::string TargetCardName;
    std::vector<TargetLv> TargetLvs;
    bool IsGorgeousSheet = true;
    SESetting SE{true, eSE::SE_030_};
    SESetting touchSE_{true, eSE::SE_003_Dicede};

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
    Routine firstRun() override;

    Routine present(Handle<CardSetting> card);
    Routine rewrite(Handle<CardSetting> card);
    Routine waitForTap();

    Handle<EventWaitTouch> waitTouch_;
};

} // namespace casebook
