#pragma once

#include "frame/events/screens/event_change_button_base.h"
#include "frame/overlays/fade.h"
#include "frame/overlays/mask.h"
#include "frame/sound/sound_ids.h"

namespace casebook {

/// Leaves one screen for another, with a fade, the mask and a change of music as it is told.
class EventChangeButton final : public EventChangeButtonBase {
public:
    Handle<SceneObject> HideObj;
    bool UseCacheHideObj = false;
    Handle<SceneObject> NextObj;
    bool UseCacheNextObj = false;
    /// When off the old screen stays in view. Its buttons then go on working, unless the switch fades.
    bool isHide = true;
    bool IsFade = false;
    bool SetFadeIn__WhenIsFadeTrue = true;
    OriginarFadeParam OriginarlFade;
    MaskParam::eSettingType MaskSet = MaskParam::eSettingType::Through;
    OriginarMaskParam OriginarlMask;
    bool IsStopBGM = false;
    eBGM StartBGM = eBGM::Invalid;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine switchUnderFade();
    Routine switchInView();
    Routine changeMusic();
};

/// Hides some screens and shows others. The `UseCache` lists go with the objects by index, and may be shorter.
class EventChangeButtons final : public EventChangeButtonBase {
public:
    std::vector<Handle<SceneObject>> HideObjs;
    std::vector<Handle<SceneObject>> ShowObjs;
    std::vector<bool> UseCacheHideObjs;
    std::vector<bool> UseCacheShowObjs;
    bool isHide = true;
    bool IsFade = false;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    /// Exempts an entry, as it is listed.
    void setNotHideObj(Handle<SceneObject> object) { notHideObj_ = std::move(object); }
    void setNotShowObj(Handle<SceneObject> object) { notshowbj_ = std::move(object); }

private:
    void hide() const;
    void show() const;

    Handle<SceneObject> notHideObj_;
    Handle<SceneObject> notshowbj_;
};

/// Greys buttons out and brings others back, without blocking input.
class EventChangeCtrlState final : public EventChangeButtonBase {
public:
    /// Leaves the buttons below the listed objects alone.
    bool IsThisOnly = false;
    std::vector<Handle<SceneObject>> DisableBtns;
    std::vector<Handle<SceneObject>> EnableBtns;
    std::vector<bool> UseCacheDisableBtns;
    std::vector<bool> UseCacheEnableBtns;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    void pushNotChangeObj(Handle<SceneObject> object) { notChangeObj_.push_back(std::move(object)); }
    void clearNotChangeObj() { notChangeObj_.clear(); }

private:
    void change(const std::vector<Handle<SceneObject>>& listed, const std::vector<bool>& useCache, bool active) const;

    std::vector<Handle<SceneObject>> notChangeObj_;
};

} // namespace casebook
