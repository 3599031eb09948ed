/*
 * Ties a button to the scroll list that shows it: input, presence under the pointer, drags and the
 * selection on a tap go by `list()`, and without a list the item acts alone.
 */
#include "platform/controls/list_item.h"

#include "platform/controls/scroll_list.h"
#include "platform/graphics/sprite.h"

namespace platform {

Handle<ScrollList> ListItem::list() const {
    return owner_ && object().parent() == owner_->mover() ? owner_ : nullptr;
}

void ListItem::reveal() {
    if (const auto sprite = object().get<Sprite>()) {
        sprite->setEnabled(true);
    }
    for (const auto& renderer : object().getAllInTree<Renderer>(Include::Inactive)) {
        renderer->setClip(std::nullopt);
    }
}

bool ListItem::acceptsInput() const {
    return Button::acceptsInput() && (!list() || list()->acceptsInput());
}

void ListItem::tapped() {
    // Read before the button's own tap, so the selection goes to the list tapped in even if that
    // call moves the item.
    const auto shownIn = list();
    Button::tapped();
    if (shownIn) {
        shownIn->select(this);
    }
}

bool ListItem::isPresentAt(Vec3 point) const {
    return !list() || list()->window().contains(point);
}

Handle<Control> ListItem::dragTaker() {
    return list() ? list()->dragTaker() : nullptr;
}

} // namespace platform
