/*
 * Finds the parts of one answer arrow in the scene and plays its clips and hit effects. `setup`
 * fills the handles that the other methods read, so it has to run before them. Showing and playing
 * test the handles first, so an arrow with missing objects does nothing.
 */
#include "dialogue/talk/battle/talk_one_arrow.h"

#include "frame/clips.h"
#include "frame/object_names.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {

void TalkOneArrow::setup(std::string_view dmg_effect_name, std::string_view no_dmg_effect_name) {
    if (res) {
        text = res->getInTree<platform::SpriteText>(Include::Inactive);
    }
    if (!effectPos) {
        return;
    }
    // If several children match, the last one found is kept. A name that holds both words counts
    // as the damage effect, because that test comes first.
    for (const auto& effect : effectPos->getAllInTree<platform::ClipPlayer>(Include::Inactive)) {
        if (isNamedWith(effect->object(), dmg_effect_name)) {
            damageEffect = effect;
        } else if (isNamedWith(effect->object(), no_dmg_effect_name)) {
            noDamageEffect = effect;
        }
    }
    stopEffect();
}

void TalkOneArrow::setShow(bool show) const {
    if (res) {
        res->setActiveWithChildren(show);
    }
}

void TalkOneArrow::play(std::string_view suffix) const {
    if (res) {
        playClip(res, format("{}{}", res->name(), suffix));
    }
}

bool TalkOneArrow::isPlaying() const {
    return isPlayingClip(res);
}

void TalkOneArrow::playHitEffect(TalkParam::eArrowDamageType type) const {
    using enum TalkParam::eArrowDamageType;
    const auto& effect = type == NoDamage ? noDamageEffect : damageEffect;
    // Relies on the order of the enum. A type outside Small to NoDamage plays nothing, although
    // the line above has already picked `damageEffect` for it.
    if (effect && type >= Small && type <= NoDamage) {
        effect->object().setActiveWithChildren(true);
        effect->play();
    }
}

bool TalkOneArrow::isPlayingEffect() const {
    return isPlayingClip(damageEffect) || isPlayingClip(noDamageEffect);
}

void TalkOneArrow::stopEffect() const {
    if (effectPos) {
        effectPos->setActiveWithChildren(false);
    }
}

} // namespace casebook
