#pragma once

#include "platform/controls/list_item.h"

namespace platform {

class Renderer;

/// Whether the items jump to their new places or glide there.
enum class Shift { AtOnce, Eased };

/// A row or a column of items that scrolls behind a window, the control's area. The items stand below the child
/// "Mover", in order from the left or from the top. Scrolling to an item brings it to the middle of the window.
///
/// The handlers are called when an item is tapped. Switching the list off only stops its input.
class ScrollList final : public Control {
public:
    platform::Axis Axis = Axis::Horizontal;
    /// The gap between two items.
    float Spacing = 0;
    /// Whether a drag ends with an item in the middle.
    bool Snap = true;
    /// Whether the player may drag the list.
    bool TouchScroll = true;

    void describe(Fields& fields) override;

    Handle<SceneObject> mover() const { return mover_; }
    /// In world space.
    Rect window() const;

    int count() const { return static_cast<int>(items_.size()); }
    /// None for an index that the list does not have.
    Handle<ListItem> item(int index) const;
    /// -1 for an object that is no item of this list.
    int indexOf(const Handle<SceneObject>& object) const;
    /// The item that was tapped last, while it is in the list.
    Handle<ListItem> selectedItem() const { return selected_; }
    /// The item nearest to the middle of where the list stands, or of where it is scrolling to.
    Handle<ListItem> snappedItem() const;

    void add(const Handle<ListItem>& item) { insert(item, count()); }
    /// Takes the item out of any list that it is in, and activates it. It keeps its local scale and rotation.
    void insert(const Handle<ListItem>& item, int index, Shift shift = Shift::AtOnce);
    /// The item's object becomes an inactive root where it stands. One that was moved away already is left as it is.
    Handle<ListItem> remove(int index, Shift shift = Shift::AtOnce);
    void clear();
    /// Puts the items in their places now rather than at the end of the frame.
    void layOut();

    /// In game time; at once for 0 and on an inactive list. An index that the list does not have is ignored.
    void scrollToItem(int index, float seconds = 0);
    /// From 0, with the first item in the middle, to 1, with the last.
    float scrollPosition() const;
    void setScrollPosition(float position);
    bool isScrolling() const { return scroll_ || drag_; }

    /// Moves every list on by one frame.
    static void advanceAll();
    /// When the game has finished its frame: lays out the lists that changed, and cuts their items to their windows.
    static void finishAll();

private:
    friend class ListItem;

    // An offset is how far along the list the middle of the window lies from the first item.

    struct Scroll {
        float from, to;
        float seconds;
        float elapsed = 0;
    };

    struct Drag {
        /// The place along the list that the finger holds.
        float grip;
        /// Of the offset, per second.
        float speed = 0;
    };

    void assemble() override;
    void created() override;
    void destroyed() override;

    Handle<Control> dragTaker() override { return TouchScroll ? this : nullptr; }
    void dragBegan(Vec3 pressPoint) override;
    void dragged(Vec3 point) override;
    void dragEnded() override;
    void select(const Handle<ListItem>& item);

    Vec3 direction() const;
    float offset() const;
    void setOffset(float offset);
    void scrollTo(float offset, float seconds);
    Handle<ListItem> itemNearest(float offset) const;

    void forget(const Handle<ListItem>& item, Shift shift);
    void layOutIfChanged();
    void measure();
    void placeItems(float fraction);
    void advance(float seconds);
    void advanceScroll(float seconds);
    void clip();
    void unclip();

    /// What `clipped_` was found below.
    struct ClippedAt {
        const SceneObject* mover = nullptr;
        std::uint64_t rendererChanges = 0;
        std::uint64_t parentChanges = 0;
        bool operator==(const ClippedAt&) const = default;
    };

    Handle<SceneObject> mover_;
    std::vector<Handle<ListItem>> items_;
    Handle<ListItem> selected_;
    std::vector<Handle<Renderer>> clipped_;
    ClippedAt clippedAt_;
    std::optional<Scroll> scroll_;
    std::optional<Drag> drag_;
    float lastOffset_ = 0;
    /// What is left of an eased shift, in seconds.
    float shiftTime_ = 0;
    bool needsLayout_ = false;
};

} // namespace platform
