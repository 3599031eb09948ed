/*
 * Builds the rows of a table page from a text and the actions of its buttons. The makers of rows
 * with side buttons wrap the effect in a lambda that takes the page and the item number, and
 * execute() runs it once the page has recorded the presses. Whether such a lambda exists also
 * decides how draw() lays out the row.
 */
#include "debug/menu/row.h"

namespace casebook {

Row Row::toggle(std::string_view label, bool value, Setter<bool> set) {
    return button(labelled(label, value), [=] { set(!value); });
}

// The lambda is there even without an action, so draw() still gives the row its side buttons.
Row Row::sides(std::string text, Action action) {
    return Row(std::move(text), [=](const DebugMenuBase& page, int itemID) {
        if (action && (page.isPressLeftButton(itemID) || page.isPressRightButton(itemID))) {
            action();
        }
    });
}

Row Row::offOn(std::string_view label, bool value, Setter<bool> set) {
    return Row(labelled(label, value), [=](const DebugMenuBase& page, int itemID) {
        if (bool next = value; page.varyBool(itemID, next)) {
            set(next);
        }
    });
}

Row Row::stepper(std::string text, int value, Range<int> range, Setter<int> set) {
    return Row(std::move(text), [=](const DebugMenuBase& page, int itemID) {
        // `next` may be clamped without a press, but it is then dropped, so `set` runs for presses
        // alone.
        if (int next = value; page.varyInt(itemID, next, range.step, range.min, range.max)) {
            set(next);
        }
    });
}

Row Row::stepper(std::string text, float value, Range<float> range, Setter<float> set) {
    return Row(std::move(text), [=](const DebugMenuBase& page, int itemID) {
        if (float next = value; page.varyFloat(itemID, next, range.step, range.min, range.max)) {
            set(next);
        }
    });
}

Row Row::picker(std::string text, int& index, std::size_t count, Action afterwards) {
    // An empty list would give the range 0 to -1, and a right press would turn index 0 into -1.
    if (count == 0) {
        return sides(std::move(text));
    }
    return stepper(std::move(text), index, {0, static_cast<int>(count) - 1}, [&index, afterwards](int next) {
        index = next;
        if (afterwards) {
            afterwards();
        }
    });
}

Row Row::reading(std::string text) && {
    text_ = std::move(text);
    return std::move(*this);
}

Row Row::onPress(Action action) && {
    press_ = std::move(action);
    return std::move(*this);
}

// Needs a row that has side buttons, since calling an empty `first` would throw.
Row Row::then(Action action) && {
    sideButtons_ = [first = std::move(sideButtons_), second = sides({}, std::move(action))](const DebugMenuBase& page,
                                                                                            int itemID) {
        first(page, itemID);
        second.execute(page, itemID);
    };
    return std::move(*this);
}

void Row::draw(DebugMenuBase& page, int itemID) const {
    sideButtons_ ? page.drawItem(itemID, text_) : page.drawItemCenterOnly(itemID, text_);
}

void Row::execute(const DebugMenuBase& page, int itemID) const {
    if (sideButtons_) {
        sideButtons_(page, itemID);
    }
    if (press_ && page.isPressCenterButton(itemID)) {
        press_();
    }
}

} // namespace casebook
