#pragma once

#include "platform/controls/control_handler.h"
#include "platform/world/scene_object.h"

#include <optional>

namespace platform {

class BoxCollider;

enum class Axis { Horizontal, Vertical };

/// Something that the player can touch. It sits beside the sprite that shows it, and is touched through its object's
/// collider, which it makes itself where the scene gives none.
///
/// A control that is switched off (`setEnabled`) keeps its look and swallows the presses that hit it.
class Control : public Component {
public:
    /// In local units. By default that of the object's sprite, else of its collider.
    std::optional<Vec2> Size;
    /// Off for a control that only shows a state: it gets no collider, so presses go past it.
    bool Touchable = true;

    void describe(Fields& fields) override;
    void afterReading() override;

    /// Replaces every handler; `{}` leaves none.
    void setHandler(ControlHandler handler);
    void addHandler(ControlHandler handler);
    void removeHandler(const ControlHandler& handler);

    /// The control's extent in its object's local space.
    Rect area() const;
    float width() const { return area().width; }
    float height() const { return area().height; }

    /// That of the look which it wears.
    virtual Color tint() const { return white; }

    virtual bool acceptsInput() const { return isActiveAndEnabled(); }
    /// False where a part of the control is cut off, so that a press there goes on to what lies behind.
    virtual bool isPresentAt(Vec3 /*point*/) const { return true; }

protected:
    enum class Pointer { Away, Over, Down };

    void created() override;
    /// Adds and finds what the control needs beside and below it. It runs once, for a control from a scene file before
    /// any component is created.
    virtual void assemble();
    /// The collider that `assemble` has made, or none.
    Handle<BoxCollider> addMissingCollider();
    void callHandlers();

private:
    friend class PointerRouter;

    virtual void pointerChanged(Pointer) {}
    virtual void tapped() {}

    /// The control that takes over when a press on this one turns into a drag.
    virtual Handle<Control> dragTaker() { return {}; }
    // The points are in world space.
    virtual void dragBegan(Vec3 /*pressPoint*/) {}
    virtual void dragged(Vec3 /*point*/) {}
    virtual void dragEnded() {}

    void assembleOnce();

    std::vector<ControlHandler> handlers_;
    bool isAssembled_ = false;
};

} // namespace platform
