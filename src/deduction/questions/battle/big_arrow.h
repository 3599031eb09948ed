#pragma once

#include "dialogue/talk/script/talk_param.h"
#include "frame/sound/se_setting.h"

namespace platform {
class ParticleEmitter;
class SpriteText;
} // namespace platform

namespace casebook {

class EventSelectAnswerBase;
struct Message;

/// The arrow that carries the player's word to the suspect's heart. Times are in seconds.
class BigArrow final : public Component {
public:
    /// Has the clips "arrow_big_blue_set", "_success" and "_failure", and below it a text and a trail.
    Handle<SceneObject> Arrow;
    Handle<SceneObject> SuccessHitEffect;
    /// From the shot to the end of the trail.
    float SuccessArrowTailTime = 0.3f;
    Handle<SceneObject> FailureHitEffect;
    float FailureArrowTailTime = 0.13f;
    /// From the shot to the first reaction.
    float HitTiming = 0.2f;
    /// From a miss's reflection to the damage that it does.
    float ReflectReverseTiming = 0.4f;
    SESetting ReadySetSE{true, eSE::SE_079_DrawBigArrow};
    SESetting MissArrowStart{true, eSE::SE_052_};
    SESetting MissArrowRefute{true, eSE::SE_053_};
    SESetting MissDamageSE{true, eSE::SE_054_};
    SESetting SAttackSE{true, eSE::SE_034_};
    SESetting LAttackSE{true, eSE::SE_035_};

    void describe(Fields& fields) override;

    void standby(const Message& word);
    /// Returns at once. Without `isPlaySE` it leaves no trail either.
    void shoot(Handle<EventSelectAnswerBase> event_base, bool success, TalkParam::eHeartType heart,
               int add_figure_state, bool isPelkaDamageEvent, bool isCriminalDamageEvent, bool isPlaySE);
    /// While it is being readied, flies, or someone reacts to it.
    bool isPlayingArrow() const;
    /// Hides it and its effects.
    void cleanup();

private:
    void created() override;

    Routine attackHeartFaceSuccess(Handle<EventSelectAnswerBase> event_base, TalkParam::eHeartType heart,
                                   int add_figure_state, bool isDamageEvent);
    Routine attackHeartFaceFailure(Handle<EventSelectAnswerBase> event_base, bool isDamageEvent, bool isPlaySE);
    Routine stopTrailAfter(float seconds);

    Handle<platform::SpriteText> ArrowWord;
    Handle<platform::ParticleEmitter> arrowTail;
    int runningReactions_ = 0;
};

} // namespace casebook
