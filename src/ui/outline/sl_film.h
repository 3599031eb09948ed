#pragma once

#include "frame/sound/se_setting.h"
#include "ui/lists/sl_base.h"

namespace casebook {

class EventWaitTouch;

/// The list of the outline's frames. A tap on the centred one, "film001_002", shows the case's "photo001_002" until
/// the next tap.
class SLFilm final : public SLBase {
public:
    SESetting TouchSE{true, eSE::SE_018_};
    SESetting RemoveSE{true, eSE::SE_004_Return};

    void describe(Fields& fields) override;
    Routine play(Handle<platform::Control> control) override;

private:
    void created() override;
    Routine firstRun() override;
    void everyFrame() override { onUpdate(); }

    Handle<EventWaitTouch> waitTouch_;
};

} // namespace casebook
