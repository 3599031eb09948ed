#pragma once

#include "frame/vocabulary.h"

namespace casebook {

struct AnimParam;

/// The pictures of an eye or a mouth, the resting one first. One of them shows at a time.
using PartFrames = std::vector<Handle<SceneObject>>;

/// Plays the frames of an eye or a mouth there and back again, cycle after cycle.
class AnimPlayer {
public:
    static constexpr int Endless = -1;

    /// Shows the first frame. The caller then starts `updateAnimation`, on the component that owns this player.
    void startAnimation(const PartFrames& frames, std::shared_ptr<AnimParam> param);
    /// A cycle has as many frames as have both a picture and a time. With fewer than two, nothing moves.
    Routine updateAnimation(PartFrames frames, int loop_cnt);
    /// Takes effect at the routine's next frame, and so not before a pause between two cycles is over.
    void stop() { bPlay_ = false; }
    void suspend(bool sus) { bSuspend_ = sus; }
    /// Makes it take the pauses that another player has drawn from the same record, so that two eyes blink together.
    void setSyncParam(bool isSynced) { bSyncParam_ = isSynced; }

    void setCurrentPartsActive(const PartFrames& frames) const;
    void setHiddenParts(const PartFrames& frames) const;
    void resetAnimation(const PartFrames& frames);
    void resetParams();
    bool isRoutine() const { return bRoutine_; }

private:
    bool isCycleOver() const { return bReverse_ && current_ == 0; }
    double timeShown() const { return frameClock().gameTime() - startTime_; }
    void show(const PartFrames& frames, size_t index);
    bool decideOnRepeat();
    Routine rest();
    Routine sitOutSuspension();

    bool bPlay_ = false;
    bool bReverse_ = false;
    bool bSyncParam_ = false;
    size_t current_ = 0;
    double startTime_ = 0;
    size_t repeatCnt_ = 0;
    bool bRoutine_ = false;
    bool bSuspend_ = false;
    std::shared_ptr<AnimParam> param_;
    int loopCnt_ = 0;
};

} // namespace casebook
