#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// Its short form is the name of a card to give.
struct EventCardOwningOperateParam {
    std::string CardName;
    bool Owning = true;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);
};

/// Gives cards to the player, or takes them away.
class EventCardOwningOperate final : public EventItemBase {
public:
    std::vector<EventCardOwningOperateParam> Cards;
    /// Shows the card log's icon with its flourish. The icon stays until a talk ends.
    bool UpdateLogIcon = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Slides a card onto the screen or off it, and leaves it there.
class EventCardSlideAnimation final : public EventItemBase {
public:
    std::string CardName = "card_";
    bool IsSlideIn = true;
    SESetting SlideInSE{true, eSE::SE_011_AppearCard};

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
