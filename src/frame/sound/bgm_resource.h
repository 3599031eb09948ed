#pragma once

#include "frame/sound/sound_ids.h"
#include "frame/vocabulary.h"

namespace platform {
class AudioClip;
}

namespace casebook {

/// Says which clip a sound id has.
template <class Id>
struct SoundConfig {
    Id SoundType{};
    std::shared_ptr<const platform::AudioClip> Clip;

    void describe(Fields& fields) { fields("SoundType", SoundType)("Clip", Clip); }
};

using SEConfig = SoundConfig<eSE>;
using BGMConfig = SoundConfig<eBGM>;

/// Brings one piece of music with its scene. A scene start registers those whose object has the tag "BGM".
class BGMResource final : public Component {
public:
    static constexpr auto tag = "BGM";

    BGMConfig BGM;

    void describe(Fields& fields) override;

private:
    void destroyed() override { BGM.Clip.reset(); }
};

} // namespace casebook
