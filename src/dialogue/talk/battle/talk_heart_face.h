#pragma once

#include "dialogue/talk/script/talk_param.h"
#include "frame/vocabulary.h"

namespace platform {
class ParticleEmitter;
}

namespace casebook {

/// The objects that show one figure state. Its short form is their list.
struct HeartStateObj {
    std::vector<Handle<SceneObject>> Objects;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    void setShow(bool show) const;
    bool isShowing() const;
};

/// Shows how far a suspect's resistance is broken: a beating heart behind a figure that crumbles state by state. The
/// state is the mystery's saved `HeartState`; when it passes the last figure, the heart breaks.
///
/// Its object's parent is carried from pose to pose. Its own clip is "heart_in".
class TalkHeartFace final : public Component {
public:
    std::vector<HeartStateObj> HeartStateObjects{static_cast<size_t>(TalkParam::eFigureState::Num)};
    /// Becomes the number of state objects.
    TalkParam::eFigureState DestroyState = TalkParam::eFigureState::State11;
    /// Activated when the heart has broken, until their clips have ended.
    std::vector<Handle<SceneObject>> LastDestroyObjects;
    /// Activated by every hit, for as long as their particles live.
    std::vector<Handle<SceneObject>> BreakEffectObjs;
    float WaitStateChangeTime = 0.05f;
    /// Has the clips "heart_pulsation" and "heart_stop".
    Handle<SceneObject> Heart;
    /// Seconds from beat to beat, for each `eHeartType`.
    std::vector<float> HeartbeatInterval{1};

    void describe(Fields& fields) override;
    void afterReading() override;

    /// Brings it in, unless it shows already or the heart is broken.
    void startReadySet();
    void showParts(bool show);
    void hidden();
    bool isShowing() const;
    bool isPlayingAnim() const;

    void startHeart();
    void hiddenHeart() { Heart->setActive(false); }
    bool isShowHeart() const { return Heart->isActive(); }
    Routine heartbeat();
    void stopHeartbeat() { heartbeat_.stop(); }
    /// `Invalid` keeps the pace.
    void setHeartbeatType(TalkParam::eHeartType type);

    /// Moves the state on with a break effect, or back without one.
    void setGargoyleBreak(int add_figure_state);
    Routine changeState(int add_figure_state, float change_timing_time);
    bool isChangingState() const { return stateChanges_ > 0 || isBreakingParts(); }
    bool isBreakingParts() const;
    void finishGargoyleBreak();

    TalkParam::eFigureState getCurrentFigureState() const;
    /// Null for a negative state; the last one from `DestroyState` on.
    const HeartStateObj* getCurrentStateObj() const;

private:
    Routine firstRun() override;
    void disabled() override { stopHeartbeat(); }

    bool isBroken() const { return getCurrentFigureState() >= DestroyState; }
    Routine breakHeart();

    std::vector<Handle<platform::ParticleEmitter>> BreakEffects;
    std::optional<double> effectPlayTime;
    float currentHeartbeat = 0;
    Task heartbeat_;
    int stateChanges_ = 0;
};

} // namespace casebook
