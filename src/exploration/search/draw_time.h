#pragma once

#include "frame/vocabulary.h"

namespace platform {
class SpriteText;
}

namespace casebook {

class EventAutoPlay;
class Timer;

/// The display of the timed search, beside a text. It starts the case's count-down, and announces its end.
class DrawTime final : public Component {
public:
    /// Played once, when the time has run out and nothing else is running.
    Handle<EventAutoPlay> AutoEvent;
    /// With fewer seconds left the text takes `DangerColor`, for good.
    float DangerSecond = 30;
    platform::Color DangerColor{1, 0, 0, 1};

    void describe(Fields& fields) override;

    void updateText();
    /// `playEvent` under the input block.
    Routine updateEvent();
    Routine playEvent();

private:
    void created() override;
    void enabled() override { warnOfDanger(); }
    Routine firstRun() override;
    void everyFrame() override;

    void warnOfDanger();
    void timeOut();

    Handle<platform::SpriteText> st_;
    Handle<Timer> timer_;
    /// What follows the minutes, and the seconds.
    std::string splitMin_;
    std::string splitSec_;
    bool isPlayEvent_ = false;
};

} // namespace casebook
