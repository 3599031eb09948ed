/*
 * Turns taps on a scroll list into `play` routines and works out which item is centred. A tap goes
 * from the list's handler through `callEvent` to `respond`, while `onUpdate` refreshes the centre
 * that `pickedObject` compares the tapped item with.
 */
#include "ui/lists/sl_base.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"

namespace casebook {

using platform::ListItem;
using platform::Shift;

void SLBase::afterReading() {
    if (!object().get<platform::ScrollList>()) {
        throw ContentError(format("the select list \"{}\" needs a ScrollList", name()));
    }
}

void SLBase::onAwake() {
    list().setHandler({this, &SLBase::callEvent});
}

void SLBase::callEvent(platform::Control& control) {
    if (object().isActive()) {
        run(respond(control));
    }
}

void SLBase::onUpdate() {
    // Cleared first, so that without a camera or an item in reach the result is none, not that of
    // the frame before.
    centerObj_ = nullptr;
    centerIndex_ = -1;
    const auto camera = findComponent<platform::Camera>("OrthoCamera");
    if (!camera) {
        return;
    }
    const Vec2 center = camera->screenToWorld({platform::Screen::size() / 2, 0});
    for (int index = 0; index < getCount(); ++index) {
        const auto item = getItem(index);
        // The search stops at the first item in reach: one at 214 units is taken even if a later
        // one is at 10.
        if (item && platform::distance(Vec2(item->object().position()), center) < CENTER_DISTANCE) {
            centerObj_ = item->object();
            centerIndex_ = index;
            return;
        }
    }
}

Handle<SceneObject> SLBase::pickedObject() const {
    const auto selected = selectItem();
    return selected && centerObj_ == &selected->object() ? centerObj_ : nullptr;
}

void SLBase::addItem(const Handle<SceneObject>& obj) {
    if (obj) {
        list().add(obj->get<ListItem>());
    }
}

void SLBase::addItems(Objects objs, size_t num) {
    // `first` demands a count within the span, hence the cap: 10 asked of 3 objects gives 3, and
    // so does the default.
    for (const auto& obj : objs.first(std::min(num, objs.size()))) {
        addItem(obj);
    }
}

void SLBase::setItems(Objects objs, size_t num) {
    clear();
    addItems(objs, num);
    scrollToItem(0, 0);
}

void SLBase::insertItem(const Handle<ListItem>& item, int index, bool ease) {
    if (item) {
        list().insert(item, index, ease ? Shift::Eased : Shift::AtOnce);
    }
}

void SLBase::removeItem(int index, bool destroy, bool ease) {
    const auto removed = list().remove(index, ease ? Shift::Eased : Shift::AtOnce);
    if (removed && destroy) {
        removed->object().destroy();
    }
}

void SLBase::nullCheck(const Handle<SceneObject>& obj, std::string_view message) const {
    if (!obj) {
        Debug::LogError("{}{}", message, name());
    }
}

} // namespace casebook
