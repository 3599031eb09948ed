#pragma once

#include "frame/sound/se_setting.h"
#include "platform/input/tap_detector.h"
#include "ui/lists/slider_base.h"

namespace casebook {

/// The volume of the music or of the effects. A drag or a tap on the track sets it, and it is stored at once.
///
/// To take taps the slider must be on the layer "2D", unscaled, and within 300 units of the overlay camera.
class SliderVolume final : public SliderBase {
public:
    eAudio AudioType = eAudio::BGM;
    /// Played when a change ends.
    SESetting SE;

    void describe(Fields& fields) override;
    Routine play(Handle<platform::Control> control) override;

    /// Sets the slider to the saved volume.
    void onUpdate();

private:
    void created() override;
    Routine firstRun() override;
    void everyFrame() override;

    bool hasValidType() const { return AudioType == eAudio::BGM || AudioType == eAudio::SE; }
    float savedVolume() const;
    std::optional<float> valueUnderPointer() const;
    void updateVolume();
    void confirmChange();

    platform::TapDetector taps_;
    bool isStarted_ = false;
    /// A drag has changed the volume, and its finger is still down.
    bool isPlayed_ = false;
};

} // namespace casebook
