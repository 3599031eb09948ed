/*
 * Looks up the parts of a tutorial page among the object's direct children when it is created, and
 * from then on places, fills and shows them on request. Placing and showing are separate calls, so
 * a new position or text does not by itself make a part visible. A call for a window, icon or
 * arrow that is not there logs a warning and changes nothing, so a page can do without some of
 * them. Positions in the settings have just x and y; the depth comes from the object itself.
 */
#include "ui/windows/tutorial_window.h"

#include "dialogue/messages/message.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {
namespace {

/// Warns of a part that is missing.
template <class Part>
bool isThere(const Handle<Part>& part, std::string_view name) {
    if (!part) {
        Debug::LogWarning("{} NULL", name);
    }
    return bool(part);
}

} // namespace

void TutorialArrowParam::describe(Fields& fields) {
    fields("Pos", Pos)("Dir", Dir);
}

float TutorialArrowParam::angle() const {
    // A value outside the enumerators gives 0, the same turn as D.
    const bool isKnown = Dir >= eArrowDir::U && Dir <= eArrowDir::UL;
    // The directions go clockwise in steps of 45 degrees, and a picture that points down needs a
    // half turn to point up: U gives 180, R (2) gives 90, D (4) gives 0 and UL (7) gives -135.
    return isKnown ? 180 - 45 * static_cast<float>(Dir) : 0;
}

void TutorialWindow::describe(Fields& fields) {
    fields("WaitInput", WaitInput)("TopPos", TopPos)("MiddlePos", MiddlePos)("BottomPos", BottomPos);
    fields("SendIconOffset", SendIconOffset);
}

void TutorialWindow::created() {
    auto freeArrow = arrowObjs_.begin();
    for (const auto& child : object().children()) {
        // A child goes to the first test that fits, so a name with both "arrow" and "window" in it
        // counts as an arrow.
        if (isNamedWith(*child, "arrow")) {
            // The order of the children fixes the index of each arrow. Those beyond `ArrowNum` are
            // ignored.
            if (freeArrow != arrowObjs_.end()) {
                *freeArrow++ = child;
            }
        } else if (isNamedWith(*child, "send_icon")) {
            // Of several matches the last child stays, for the icon as for the window.
            sendObj_ = child;
            sendPosZ_ = child->depth();
        } else if (isNamedWith(*child, "window")) {
            windowObj_ = child;
            windowPosZ_ = child->depth();
        }
    }
    labelText_ = object().getInTree<platform::SpriteText>();
}

void TutorialWindow::setWindowParam(int msgID, eWindowPos place) {
    if (!isThere(windowObj_, "Window Obj") || !isThere(labelText_, "Label Text")) {
        return;
    }
    const std::optional<Vec2> position = positionOf(place);
    // An unknown place puts the window at x and y 0, and the icon too, then without its offset.
    windowObj_->setPosition({position.value_or(Vec2(0)), windowPosZ_});
    if (sendObj_) {
        sendObj_->setPosition({position ? *position + SendIconOffset : Vec2(0), sendPosZ_});
    }
    showMessage(*labelText_, msgID);
}

std::optional<Vec2> TutorialWindow::positionOf(eWindowPos place) const {
    switch (place) {
        case eWindowPos::Top: return TopPos;
        case eWindowPos::Middle: return MiddlePos;
        case eWindowPos::Bottom: return BottomPos;
    }
    return std::nullopt;
}

void TutorialWindow::setArrowParam(int index, const TutorialArrowParam& param) {
    if (const auto pointer = arrow(index)) {
        pointer->setPosition({param.Pos, pointer->depth()});
        // The tilt about x and y stays; just the turn about z is replaced.
        pointer->setAngles({Vec2(pointer->angles()), param.angle()});
    }
}

void TutorialWindow::showWindow(bool isShown) {
    if (isThere(windowObj_, "Window Obj")) {
        windowObj_->setActiveWithChildren(isShown);
    }
}

void TutorialWindow::showSendIcon(bool isShown) {
    if (isThere(sendObj_, "SendIcon Obj")) {
        sendObj_->setActiveWithChildren(isShown);
    }
}

void TutorialWindow::showArrow(int index, bool isShown) {
    if (const auto pointer = arrow(index)) {
        pointer->setActiveWithChildren(isShown);
    }
}

bool TutorialWindow::isIndexOver(int index) {
    const bool isOver = index < 0 || index >= ArrowNum;
    if (isOver) {
        Debug::LogWarning("Index Over!! : {}", index);
    }
    return isOver;
}

Handle<SceneObject> TutorialWindow::arrow(int index) const {
    // The index has to be tested first, as it would otherwise reach outside the array.
    return !isIndexOver(index) && isThere(arrowObjs_[index], "Arrow Obj") ? arrowObjs_[index] : nullptr;
}

} // namespace casebook
