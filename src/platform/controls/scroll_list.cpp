/*
 * Places items along one axis below a mover, scrolls by moving that mover, and clips the renderers
 * below it to the window. Changes to the items mark the list for layout; `advanceAll()` then runs
 * shifts and scrolls, and `finishAll()` lays out what changed since and renews the clipping.
 * Positions are offsets from 0 at the first item to `lastOffset_` at the last. A scroll and a drag
 * exclude each other: starting one clears the other.
 */
#include "platform/controls/scroll_list.h"

#include "platform/graphics/renderer.h"
#include "platform/scenes/fields.h"
#include "platform/world/box_collider.h"
#include "platform/world/clock.h"
#include "platform/world/roster.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float shiftSeconds = 0.25f;
constexpr float settleSeconds = 0.3f;
/// A flung list goes as far as its speed would take it in this time.
constexpr float flingSeconds = 0.15f;
/// The finger's speed is averaged over about this time.
constexpr float speedSeconds = 0.06f;
/// How much of a drag past either end the list follows.
constexpr float overdrag = 0.35f;
/// The list's own collider lies this far behind its items, and takes the drags that begin between them.
constexpr float backdropDepth = 0.5f;

// Fast at first, then slowing: a fraction of 0.5 gives 1 - 0.125 = 0.875. Fractions above 1 count
// as 1, so an unlimited time step ends exactly at the goal.
float easeOut(float fraction) {
    const float left = 1 - std::min(fraction, 1.0f);
    return 1 - left * left * left;
}

Handle<SceneObject> addMover(SceneObject& list) {
    // A list is assembled either as a draft, or when it is created.
    if (list.isActive()) {
        SceneObject::create("Mover")->setParent(list, KeepPose::Local);
    } else {
        list.attach(std::make_shared<SceneObject>("Mover"));
    }
    return list.child("Mover");
}

} // namespace

void ScrollList::describe(Fields& fields) {
    Control::describe(fields);
    fields("Axis", Axis)("Spacing", Spacing)("Snap", Snap)("TouchScroll", TouchScroll);
}

void ScrollList::assemble() {
    mover_ = object().child("Mover");
    if (!mover_) {
        mover_ = addMover(object());
    }
    if (const auto backdrop = addMissingCollider()) {
        backdrop->Center.z = mover_->localPosition().z + backdropDepth;
    }
    // Items that already stand below the mover are taken over in child order. Other children are
    // not laid out, though their renderers are clipped too.
    for (const auto& child : mover_->children()) {
        if (const auto item = child->get<ListItem>()) {
            item->owner_ = this;
            items_.push_back(item);
        }
    }
    needsLayout_ = true;
}

void ScrollList::created() {
    Control::created();
    Roster<ScrollList>::join(*this);
}

void ScrollList::destroyed() {
    Roster<ScrollList>::leave(*this);
    // Lifted here because `finishAll()` no longer reaches a list that has left the roster.
    unclip();
}

Rect ScrollList::window() const {
    const Rect own = area();
    const Vec2 a = object().pointToWorld({own.min(), 0});
    const Vec2 b = object().pointToWorld({own.max(), 0});
    // A negative scale can swap the two corners, so the lower one is picked per axis and the size
    // taken as absolute.
    const Vec2 corner = glm::min(a, b);
    return {corner.x, corner.y, glm::abs(b.x - a.x), glm::abs(b.y - a.y)};
}

// Items

Handle<ListItem> ScrollList::item(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<size_t>(index)] : nullptr;
}

int ScrollList::indexOf(const Handle<SceneObject>& object) const {
    const auto found =
        std::ranges::find_if(items_, [&](const auto& item) { return item && object == &item->object(); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ScrollList::insert(const Handle<ListItem>& item, int index, Shift shift) {
    // The item leaves its old list before the index is used, so it is never listed twice when that
    // is this same list. Moving A to index 2 in A, B, C gives B, C, A.
    if (item->owner_) {
        item->owner_->forget(item, shift);
    }
    items_.insert(items_.begin() + std::clamp(index, 0, count()), item);
    item->owner_ = this;
    needsLayout_ = true;
    shiftTime_ = shift == Shift::Eased ? shiftSeconds : 0;

    // Gives the new item its distance now, so that it starts at its own place. Its neighbors move
    // at the next layout, or glide from there.
    measure();
    SceneObject& itemObject = item->object();
    itemObject.setParent(mover_, KeepPose::Local);
    itemObject.setLocalPosition(direction() * item->distance_);
    itemObject.setActive(true);
}

Handle<ListItem> ScrollList::remove(int index, Shift shift) {
    const auto removed = item(index);
    if (!removed) {
        return {};
    }
    // Asked before `forget()`, which clears the owner that `list()` depends on.
    const bool wasShown = bool(removed->list());
    forget(removed, shift);
    if (wasShown) {
        SceneObject& itemObject = removed->object();
        // Leaving the parent may work the list's scale into the item's own, so the local scale is
        // kept and put back.
        const Vec3 ownScale = itemObject.localScale();
        itemObject.setActive(false);
        itemObject.setParent(nullptr);
        itemObject.setLocalScale(ownScale);
    }
    return removed;
}

void ScrollList::clear() {
    // From the last to the first, so that a removal does not shift the indices still to come.
    for (int index = count() - 1; index >= 0; --index) {
        remove(index);
    }
    // `remove()` passes over entries whose item is gone; they are dropped here.
    items_.clear();
    setScrollPosition(0);
}

void ScrollList::forget(const Handle<ListItem>& item, Shift shift) {
    item->owner_ = nullptr;
    if (selected_ == item) {
        selected_ = nullptr;
    }
    std::erase(items_, item);
    needsLayout_ = true;
    shiftTime_ = shift == Shift::Eased ? shiftSeconds : 0;
}

void ScrollList::select(const Handle<ListItem>& item) {
    // Set before the handlers run, so that they can read the new selection.
    selected_ = item;
    callHandlers();
}

// Layout

Vec3 ScrollList::direction() const {
    return Axis == Axis::Horizontal ? Vec3(1, 0, 0) : Vec3(0, -1, 0);
}

// Sets each item's distance so that neighbors' edges lie `Spacing` apart. With sizes 100 and 60
// and a spacing of 10, the first lies at 0, the next edge at 50 + 10 = 60, and the second at 60 +
// 30 = 90, which becomes `lastOffset_`.
void ScrollList::measure() {
    const int axis = static_cast<int>(Axis);
    std::optional<float> nextEdge;
    lastOffset_ = 0;
    for (const auto& item : items_) {
        if (item) {
            const float half = item->area().size()[axis] * glm::abs(item->object().localScale()[axis]) / 2;
            lastOffset_ = item->distance_ = nextEdge ? *nextEdge + half : 0;
            nextEdge = lastOffset_ + half + Spacing;
        }
    }
}

void ScrollList::placeItems(float fraction) {
    for (const auto& item : items_) {
        // An item that has been moved away from the mover keeps its room in the row but is not
        // moved.
        if (item && item->list()) {
            SceneObject& itemObject = item->object();
            // Brings the middle of the item's area, rather than its origin, to the measured
            // distance.
            const Vec3 middle(item->area().center() * Vec2(itemObject.localScale()), 0);
            const Vec3 place = direction() * item->distance_ - middle;
            itemObject.setLocalPosition(blend(itemObject.localPosition(), place, fraction));
        }
    }
}

void ScrollList::layOut() {
    std::erase(items_, nullptr);
    needsLayout_ = false;
    measure();
    // An eased shift leaves the items where they are, for `advance()` to move over the following
    // frames.
    const bool isEased = shiftTime_ > 0;
    if (!isEased) {
        placeItems(1);
    }
    // Losing items can leave the goal past the end: at 300 with a last offset of 200, the list
    // goes back to 200. During a drag this waits, as `dragEnded()` clamps too.
    const float goal = scroll_ ? scroll_->to : offset();
    if (const float within = std::clamp(goal, 0.0f, lastOffset_); within != goal && !drag_) {
        scrollTo(within, shiftTime_);
    }
}

void ScrollList::layOutIfChanged() {
    // Finds items that were destroyed without a call to this list.
    const bool hasLostItems = std::ranges::any_of(items_, std::logical_not());
    if (needsLayout_ || hasLostItems) {
        layOut();
    }
}

// Scrolling

float ScrollList::offset() const {
    // 0 when the mover stands at the center of the area; moving it 90 to the left in a horizontal
    // list gives 90.
    return dot(Vec3(area().center(), 0) - mover_->localPosition(), direction());
}

void ScrollList::setOffset(float offset) {
    // Moves along the axis only, so the mover keeps its depth and its place across the list. Going
    // from 90 to 120 shifts it by -30 along the direction.
    mover_->setLocalPosition(mover_->localPosition() + direction() * (this->offset() - offset));
}

void ScrollList::scrollTo(float offset, float seconds) {
    drag_.reset();
    scroll_ = Scroll{this->offset(), offset, object().isActive() ? seconds : 0};
    // With 0 seconds the scroll arrives within this call; otherwise this leaves the list at its
    // start.
    advanceScroll(0);
}

void ScrollList::scrollToItem(int index, float seconds) {
    if (const auto target = item(index)) {
        // Distances may be out of date after a change. The target is held by handle, so entries
        // dropped here do not matter.
        layOut();
        scrollTo(target->distance_, seconds);
    }
}

float ScrollList::scrollPosition() const {
    return lastOffset_ > 0 ? offset() / lastOffset_ : 0;
}

void ScrollList::setScrollPosition(float position) {
    layOut();
    scrollTo(blend(0.0f, lastOffset_, position), 0);
}

Handle<ListItem> ScrollList::snappedItem() const {
    return itemNearest(scroll_ ? scroll_->to : offset());
}

Handle<ListItem> ScrollList::itemNearest(float offset) const {
    // Items that are gone count as infinitely far, so a living one wins over them.
    const auto gap = [offset](const auto& item) { return item ? glm::abs(item->distance_ - offset) : unlimited; };
    return items_.empty() ? nullptr : std::ranges::min(items_, {}, gap);
}

void ScrollList::dragBegan(Vec3 pressPoint) {
    scroll_.reset();
    // Chosen so that the offset is unchanged at the press: at offset 90 with the finger at 40 the
    // grip is 130, and a finger at 10 then asks for 120.
    drag_ = Drag{offset() + dot(object().pointToLocal(pressPoint), direction())};
}

void ScrollList::dragged(Vec3 point) {
    // A scroll started from code ends the drag while the finger is still down; its further
    // movement is ignored.
    if (!drag_) {
        return;
    }
    const float wanted = drag_->grip - dot(object().pointToLocal(point), direction());
    // Past an end only a part of the way is followed: asked for 300 with a last offset of 200, the
    // list goes to 235.
    const float next = blend(std::clamp(wanted, 0.0f, lastOffset_), wanted, overdrag);
    if (const float seconds = frameClock().realDelta(); seconds > 0) {
        // Must come before `setOffset()`, since `offset()` still gives the last frame's place
        // here. A frame of 0.015 seconds weighs 0.015 / 0.06 = a quarter.
        drag_->speed = blend(drag_->speed, (next - offset()) / seconds, seconds / speedSeconds);
    }
    setOffset(next);
}

void ScrollList::dragEnded() {
    if (!drag_) {
        return;
    }
    // A speed of 400 carries the list 60 further, but not past either end.
    const float reach = std::clamp(offset() + drag_->speed * flingSeconds, 0.0f, lastOffset_);
    const auto nearest = itemNearest(reach);
    scrollTo(Snap && nearest ? nearest->distance_ : reach, settleSeconds);
}

// Each frame

void ScrollList::advanceAll() {
    for (ScrollList* list : Roster<ScrollList>::members()) {
        // An inactive list finishes its shift and its scroll at once.
        list->advance(list->object().isActive() ? frameClock().gameDelta() : unlimited);
    }
}

void ScrollList::advance(float seconds) {
    layOutIfChanged();
    if (shiftTime_ > 0) {
        // Each step covers a share of the way still left. With 0.25 seconds to go, a frame of 0.05
        // covers 1 - 0.8³, about 0.49; once the frame is as long as the rest, the items arrive
        // exactly.
        placeItems(easeOut(seconds / shiftTime_));
        shiftTime_ = std::max(shiftTime_ - seconds, 0.0f);
    }
    if (scroll_) {
        advanceScroll(seconds);
    }
}

void ScrollList::advanceScroll(float seconds) {
    scroll_->elapsed += seconds;
    const bool hasArrived = scroll_->elapsed >= scroll_->seconds;
    setOffset(blend(scroll_->from, scroll_->to, hasArrived ? 1 : easeOut(scroll_->elapsed / scroll_->seconds)));
    if (hasArrived) {
        scroll_.reset();
    }
}

void ScrollList::finishAll() {
    std::ranges::for_each(Roster<ScrollList>::members(), &ScrollList::layOutIfChanged);
    // What has gone from one list to another must lose the old window before it gets the new one.
    std::ranges::for_each(Roster<ScrollList>::members(), &ScrollList::unclip);
    std::ranges::for_each(Roster<ScrollList>::members(), &ScrollList::clip);
}

// These two run in every frame. The renderers below the mover are looked for again only when a renderer has been
// switched on or off, or an object has moved to another parent, anywhere.
void ScrollList::clip() {
    if (!mover_) {
        return;
    }
    const ClippedAt now{mover_.get(), Roster<Renderer>::changes(), SceneObject::parentChanges()};
    if (now != clippedAt_) {
        clippedAt_ = now;
        clipped_.clear();
        mover_->visitInTree<Renderer>([&](Renderer& renderer) {
            if (renderer.isEnabled()) {
                clipped_.emplace_back(renderer);
            }
        });
    }
    if (clipped_.empty()) {
        return;
    }
    // Set again in each frame, since `finishAll()` has just lifted the clipping and the window may
    // have moved.
    const Rect visible = window();
    for (const auto& renderer : clipped_) {
        if (renderer) {
            renderer->setClip(visible);
        }
    }
}

// Keeps `clipped_` filled, because `clip()` uses it again while nothing has changed.
void ScrollList::unclip() {
    for (const auto& renderer : clipped_) {
        if (renderer) {
            renderer->setClip(std::nullopt);
        }
    }
}

} // namespace platform
