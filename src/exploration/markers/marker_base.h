#pragma once

#include "frame/events/event_item_base.h"
#include "platform/graphics/material.h"

namespace platform {
class Renderer;
}

namespace casebook {

class CameraSetting;
struct MarkerParam;

/// What markers and leader lines share. They are children of a touch object in the room, but are drawn on the overlay:
/// they follow that object across the screen, and fade in and out by one rule.
class MarkerBase : public MainObjBase {
public:
    static constexpr float FadeTime = 0.1f;
    static float getFadeTime() { return FadeTime; }

    void afterReading() override;

    /// Whether the camera rests at a point that lists the object, is zoomed within its range, and faces it.
    bool isEnable() const;
    /// Whether the object lies within the view cone.
    bool isContainCamera() const;

    /// Whether its conditions at the current camera point held when `updateFlag` last looked.
    bool isApplyFlg() const { return isApplyFlg_; }
    void updateFlag();

    bool isUpdateFade() const { return isUpdateFade_; }

    /// Places it over its object, or hides it at once when that is out of view.
    void updatePosition(Vec3 offset);
    /// Fades the renderer of `obj` alone, switches its collider, and leaves it with that material.
    Routine fade(Handle<SceneObject> obj, bool show, platform::MaterialRef mat);
    Routine updateFade(Handle<SceneObject> obj, bool show, platform::MaterialRef mat);

    /// The part of the set-up that markers and lines share.
    Routine setup();

protected:
    void created() override;

    const std::string& touchObjectName() const { return eviObj_->name(); }
    /// The touch objects that are variants of its own.
    const std::vector<Handle<SceneObject>>& variants() const { return linkObjList_; }
    platform::Renderer& drawing() const { return *drawing_; }

    /// Whether the rule asks for the opposite of what is drawn, and no fade is in the way.
    bool isFadeDue() const;

private:
    void findEntries();
    void findVariants();
    /// Null when the current camera point does not list the object.
    const MarkerParam* currentEntry() const;

    Handle<CameraSetting> cameraSet_;
    Handle<SceneObject> eviObj_;
    std::vector<Handle<SceneObject>> linkObjList_;
    /// From a camera point's index to the object's place among that point's `MarkerParams`.
    std::map<int, size_t> showIndexDic_;
    Handle<platform::Renderer> drawing_;
    std::vector<Handle<platform::Renderer>> renders_;
    float ZValue_ = 0;
    bool isApplyFlg_ = false;
    bool isUpdateFade_ = false;
};

} // namespace casebook
