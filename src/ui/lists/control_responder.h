#pragma once

#include "frame/events/event_item_base.h"

namespace platform {
class Control;
}

namespace casebook {

/// What lists and sliders share: a change of the control beside them is answered by a routine on the event runner.
/// Nothing keeps two answers from overlapping; one that must not raises the input block.
class ControlResponder : public MainObjBase {
public:
    using MainObjBase::play;
    virtual Routine play(Handle<platform::Control> control) = 0;

    bool isPlaying() const { return isPlaying_; }

protected:
    Routine respond(Handle<platform::Control> control);

    bool isPlaying_ = false;
};

} // namespace casebook
