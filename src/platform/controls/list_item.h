#pragma once

#include "platform/controls/button.h"

namespace platform {

class ScrollList;

/// A button that can stand in a scroll list. There a drag on it moves the list, and a tap also selects it.
class ListItem final : public Button {
public:
    /// The list that shows it now. None while the item has been moved away from below that list's "Mover".
    Handle<ScrollList> list() const;

    /// Shows its sprite, and lifts a list's clipping from all that it draws. A list that still shows it clips it again.
    void reveal();

    bool acceptsInput() const override;

private:
    friend class ScrollList;

    void tapped() override;
    bool isPresentAt(Vec3 point) const override;
    Handle<Control> dragTaker() override;

    /// The list that counts it among its items.
    Handle<ScrollList> owner_;
    /// How far its place lies along that list from the first item's.
    float distance_ = 0;
};

} // namespace platform
