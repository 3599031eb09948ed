#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class CardSetting;

/// The copy of a card that flies out of a tapped marker. There is one at a time, and any command may send it back.
class TouchedCard {
public:
    /// Empty while no marker is being examined.
    static Handle<CardSetting> getSelectCard();
    /// Whether it has been sent back.
    static bool isRemoveCard();

    /// Moves and scales a card, faster and faster.
    static Routine cardProd(Handle<SceneObject> card, Vec3 moveTo, Vec3 scaleTo);
    /// Sends the copy back into its marker, if there is one.
    static Routine removeCardProd();

protected:
    /// Makes the copy, and flies it from that point of the overlay to the spot's place for cards.
    static Routine bringOutCopy(Handle<CardSetting> card, Vec3 from);
    static void discardCopy();
};

/// Sends the touched card back early, as a talk may want to.
class EventRemoveSelectCard final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
