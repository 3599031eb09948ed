#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class DrawNumberFraction;
class OperateFilm;

/// One of the two buttons that page the film strip. Each is disabled at its own end of the strip.
class ECBScroll final : public MainObjBase {
public:
    enum class eButton { Left, Right };

    eButton Button = eButton::Left;
    /// Carries the `OperateFilm`.
    Handle<SceneObject> TargetList;
    /// The other button.
    Handle<SceneObject> LinkObj;
    /// The page counter.
    Handle<DrawNumberFraction> CurrentNumberText;
    SESetting SE;

    void describe(Fields& fields) override;
    void headSetup() override { setEnable(!isDaedEnd()); }
    Routine play(Handle<SceneObject> target) override;

    void setEnable(bool isEnable);
    /// Whether the strip stands at this button's end.
    bool isDaedEnd() const;

private:
    void created() override { pleaseWait(); }
    Routine firstRun() override;

    void drawCounter() const;

    Handle<OperateFilm> film_;
    Handle<ECBScroll> linkBtn_;
    bool isEnable_ = true;
};

} // namespace casebook
