#pragma once

#include "platform/controls/scroll_list.h"
#include "ui/lists/control_responder.h"

#include <span>

namespace casebook {

/// A select list: the scroll list on its own object, of which the item in the middle of the screen is the one to act
/// on. A tap on any item runs `play`. The items stay their scenes' own; the list only arranges them.
class SLBase : public ControlResponder {
public:
    /// An item is centred when it is nearer than this to the middle of the screen, in the overlay camera's units.
    static constexpr float CENTER_DISTANCE = 215;

    using Objects = std::span<const Handle<SceneObject>>;

    void afterReading() override;

    Handle<platform::ListItem> getItem(int index) const { return list().item(index); }
    int getCount() const { return list().count(); }
    /// -1 for an object that is not in the list.
    int searchItem(const Handle<SceneObject>& obj) const { return list().indexOf(obj); }
    /// The item that was tapped last.
    Handle<platform::ListItem> selectItem() const { return list().selectedItem(); }
    Handle<platform::ListItem> snapItem() const { return list().snappedItem(); }

    /// As found by the last `onUpdate`; -1 for none.
    int getCenterIndex() const { return centerIndex_; }
    Handle<SceneObject> getCenterObj() const { return centerObj_; }

    /// Destroys nothing.
    void clear() { list().clear(); }
    void addItem(const Handle<SceneObject>& obj);
    /// Adds the first `num` of them, by default all.
    void addItems(Objects objs, size_t num = std::dynamic_extent);
    /// Replaces the items, and scrolls to the first at once.
    void setItems(Objects objs, size_t num = std::dynamic_extent);
    void insertItem(const Handle<platform::ListItem>& item, int index, bool ease);
    void removeItem(int index, bool destroy, bool ease);
    void ForceUpdate() { list().layOut(); }

    /// An index that the list does not have is ignored.
    void scrollToItem(int index, float seconds) { list().scrollToItem(index, seconds); }
    void setScrollValue(float value) { list().setScrollPosition(value); }
    void setTouchScroll(bool isAllowed) { list().TouchScroll = isAllowed; }
    bool isTouchScroll() const { return list().TouchScroll; }
    void enableEvent(bool isEnabled) { list().setEnabled(isEnabled); }

    void nullCheck(const Handle<SceneObject>& obj, std::string_view message) const;

protected:
    void created() override { onAwake(); }
    void disabled() override { isPlaying_ = false; }

    /// Binds the taps. A subclass with a `created` of its own calls it from there.
    void onAwake();
    /// Finds the centred item. A subclass that acts on taps calls it every frame.
    void onUpdate();
    /// The item that was tapped last, if it is the centred one.
    Handle<SceneObject> pickedObject() const;

private:
    platform::ScrollList& list() const { return *object().get<platform::ScrollList>(); }
    void callEvent(platform::Control& control);

    Handle<SceneObject> centerObj_;
    int centerIndex_ = -1;
};

} // namespace casebook
