#pragma once

#include "frame/sound/sound_ids.h"
#include "frame/vocabulary.h"

namespace casebook {

/// A request for a sound effect, carried by whatever makes the sound. In scene data the id alone, as in
/// `SE: SE_003_Dicede`, asks for that effect to be played.
struct SESetting {
    eSE SeType = eSE::SE_003_Dicede;
    eSEAudio UseAudio = eSEAudio::OneShot1;
    bool isPlaySE = false;
    bool isStopSE = false;

    SESetting() = default;
    SESetting(bool isPlay, eSE type) : SeType(type), isPlaySE(isPlay) {}

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    /// Does nothing without `isPlaySE`.
    void play() const;
    /// Ends the channel `UseAudio` at once; does nothing without `isStopSE`. The routine may outlive the record.
    Routine stop() const;
};

} // namespace casebook
