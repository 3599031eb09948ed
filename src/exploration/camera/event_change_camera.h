#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class CameraSetting;
class EventAutoPlay;
class EventSetBirdsEyeView;

/// On a camera point's button: flies there, and brings in the zoom slider and the overview button.
class EventChangeCamera final : public MainObjBase {
public:
    /// Played on arrival.
    Handle<EventAutoPlay> AfterMoveEvent;
    SESetting TouchSE{true, eSE::SE_003_Dicede};

    void describe(Fields& fields) override;
    Routine onStart() override;

    void setParamIdx(int idx) { paramIdx_ = idx; }
    void setViewButton(Handle<EventSetBirdsEyeView> view) { viewBtn_ = std::move(view); }

    /// Answers a tap: the flight, unless the timed search has run out.
    Routine playEvent();
    Routine play();
    using MainObjBase::play;

private:
    void created() override { pleaseWait(); }

    void leaveOverview(CameraSetting& camera) const;

    int paramIdx_ = 0;
    Handle<EventSetBirdsEyeView> viewBtn_;
};

} // namespace casebook
