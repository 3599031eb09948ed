#pragma once

#include "frame/events/flags/flag_conditions.h"

namespace casebook {

class CallTalkEventInterrupt;
class EventAutoPlay;

/// One way in which a touch object may react.
struct TouchObjEventParam {
    /// The name of its talk.
    std::string EventCode;
    /// When it is chosen. The `ApplyFlags` of this are set after the talk.
    FlagCheck Flag;
    /// Has no effect.
    std::vector<FlagParam> ApplyFlags;
    /// Played last of all, when the card has gone and the guide is up to date.
    Handle<EventAutoPlay> AutoEvent;
    Handle<CallTalkEventInterrupt> Interrupt;
    /// Played right after the talk, while the card is still out.
    Handle<EventAutoPlay> AfterTalkAutoEvent;
    std::vector<std::string> LoadAsyncSceneNames;

    void describe(Fields& fields);
};

/// The reactions of a touch object, of which the first that holds is played when its marker is tapped.
class TouchObjectEvent final : public Component {
public:
    struct Call {
        std::string eventCode;
        int index = -1;

        explicit operator bool() const { return index != -1; }
    };

    std::vector<TouchObjEventParam> EventParameters;

    void describe(Fields& fields) override { fields("EventParameters", EventParameters); }

    /// The first reaction whose condition holds.
    Call checkCallEvent() const;
    /// Warns when it gives false.
    bool checkIndex(int index) const;

    bool isAutoEvent(int index) const;
    Routine playAutoEvent(int index);
};

} // namespace casebook
