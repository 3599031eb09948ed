#pragma once

#include "dialogue/talk/script/talk_param.h"
#include "frame/vocabulary.h"

namespace platform {
class ClipPlayer;
class SpriteText;
} // namespace platform

namespace casebook {

/// The objects of one answer arrow. Whatever is missing of them is passed over.
struct TalkOneArrow {
    Handle<SceneObject> res;
    Handle<platform::SpriteText> text;
    /// Where it hits; the two effects lie below it.
    Handle<SceneObject> effectPos;
    Handle<platform::ClipPlayer> damageEffect;
    Handle<platform::ClipPlayer> noDamageEffect;

    /// Finds the rest from `res` and `effectPos`; the effects by a word in their objects' names.
    void setup(std::string_view dmg_effect_name, std::string_view no_dmg_effect_name);

    void setShow(bool show) const;
    /// Plays the clip that is named like the arrow's object, with that suffix.
    void play(std::string_view suffix) const;
    bool isPlaying() const;

    void playHitEffect(TalkParam::eArrowDamageType type) const;
    bool isPlayingEffect() const;
    void stopEffect() const;
};

} // namespace casebook
