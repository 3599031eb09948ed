#pragma once

#include "platform/world/scene_object.h"

namespace platform {

class Picture;
class Renderer;

/// How a control looks in one of its states.
struct Look {
    /// Multiplied into the control and all that is drawn below it, such as its label or another control.
    Color Tint = white;
    /// Shown in place of the sprite's own picture.
    std::shared_ptr<const platform::Picture> Picture;

    void describe(Fields& fields);
};

/// Puts looks on a control's object, and remembers what each one changed so that the next can undo it.
class Dresser {
public:
    void putOn(const Look& look, const SceneObject& object);
    Color tint() const { return tint_; }

private:
    void setTint(Color color, const SceneObject& object);
    void showPicture(const std::shared_ptr<const Picture>& picture, const SceneObject& object);

    Color tint_ = white;
    std::vector<Handle<Renderer>> tinted_;
    std::optional<std::shared_ptr<const Picture>> ownPicture_;
};

} // namespace platform
