/*
 * Shows a heart whose parts change with the figure state kept in the current mystery, until it
 * breaks. The state is read afresh whenever parts are picked, so the old ones must be hidden
 * before it changes and the new ones shown after. `setGargoyleBreak` starts the effects at once;
 * `changeState` moves the state after a delay and goes on to `breakHeart` when a visible heart is
 * broken. Alongside, `heartbeat` loops at a pace shared through `TalkResources`.
 */
#include "dialogue/talk/battle/talk_heart_face.h"

#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/clips.h"
#include "frame/log/debug.h"
#include "platform/graphics/particle_emitter.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

using TalkParam::eFigureState;

const HeartFaceParam& sounds() {
    return TalkSetting::Instance()->heartFace;
}

void setAllActive(const std::vector<Handle<SceneObject>>& objects, bool isOn) {
    for (const auto& object : objects) {
        object->setActiveWithChildren(isOn);
    }
}

} // namespace

void HeartStateObj::describe(Fields& fields) {
    fields("Objects", Objects);
}

// The node itself is read as the list, so a state can be given without naming `Objects`.
void HeartStateObj::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    reader.read(Objects, node);
}

void HeartStateObj::setShow(bool show) const {
    setAllActive(Objects, show);
}

// An empty list counts as not showing; `all_of` alone would call it true.
bool HeartStateObj::isShowing() const {
    return !Objects.empty() && std::ranges::all_of(Objects, [](const auto& object) { return object->isActive(); });
}

void TalkHeartFace::describe(Fields& fields) {
    fields("HeartStateObjects", HeartStateObjects)("DestroyState", DestroyState);
    fields("LastDestroyObjects", LastDestroyObjects)("BreakEffectObjs", BreakEffectObjs);
    fields("WaitStateChangeTime", WaitStateChangeTime)("Heart", Heart)("HeartbeatInterval", HeartbeatInterval);
}

void TalkHeartFace::afterReading() {
    // Neither list may be empty, because later lookups clamp to `size() - 1`, which would wrap
    // round to a huge index.
    if (!Heart || HeartStateObjects.empty() || HeartbeatInterval.empty()) {
        throw ContentError("a heart face needs a Heart, HeartStateObjects and a HeartbeatInterval");
    }
    // The figure state stops at the last state, so one more object than that would keep the heart whole for good.
    if (const auto last = static_cast<size_t>(eFigureState::Num) - 1; HeartStateObjects.size() > last) {
        throw ContentError(format("a heart face breaks only with at most {} HeartStateObjects, not {}", last,
                                  HeartStateObjects.size()));
    }
}

Routine TalkHeartFace::firstRun() {
    // Whatever was read for `DestroyState` is replaced by the number of part sets. With four sets
    // the indices run from 0 to 3 and the heart is destroyed at 4.
    DestroyState = static_cast<eFigureState>(HeartStateObjects.size());
    Debug::Log("DestroyState {}", DestroyState);
    for (const HeartStateObj& state : HeartStateObjects) {
        state.setShow(false);
    }
    // The emitters are gathered here because `isBreakingParts` needs their lifetimes.
    for (const auto& effect : BreakEffectObjs) {
        std::ranges::copy(effect->getAllInTree<platform::ParticleEmitter>(Include::Inactive),
                          std::back_inserter(BreakEffects));
    }
    setAllActive(LastDestroyObjects, false);
    finishGargoyleBreak();
    hiddenHeart();
    return {};
}

void TalkHeartFace::startReadySet() {
    if (!isShowHeart() && !isBroken()) {
        showParts(true);
        startHeart();
        playClip(object(), "heart_in");
    }
}

void TalkHeartFace::showParts(bool show) {
    if (const HeartStateObj* state = getCurrentStateObj()) {
        state->setShow(show);
    }
}

void TalkHeartFace::hidden() {
    showParts(false);
    hiddenHeart();
}

bool TalkHeartFace::isShowing() const {
    if (isShowHeart()) {
        return true;
    }
    const HeartStateObj* state = getCurrentStateObj();
    return state && state->isShowing();
}

bool TalkHeartFace::isPlayingAnim() const {
    return isPlayingClip(Handle<SceneObject>(object()));
}

void TalkHeartFace::startHeart() {
    const auto stage = TalkResources::Instance();
    // A heart type beyond the list uses the last interval: type 5 with three intervals takes index
    // 2. `setHeartbeatType` instead ignores such a type.
    Heart->setActive(true);
    // The pace may have been set by another suspect's heart, which knows more of them.
    currentHeartbeat = HeartbeatInterval[std::min(static_cast<size_t>(stage->heartType), HeartbeatInterval.size() - 1)];
    // A second loop beside the first would make the heart beat twice as often.
    if (!heartbeat_.isRunning()) {
        heartbeat_ = stage->start(heartbeat());
    }
}

Routine TalkHeartFace::heartbeat() {
    while (true) {
        co_await untilClipEnds(Heart);
        playClip(Heart, "heart_pulsation");
        co_await waitSeconds(currentHeartbeat);
    }
}

void TalkHeartFace::setHeartbeatType(TalkParam::eHeartType type) {
    // `Invalid` means that the pace stays as it is.
    if (type == TalkParam::eHeartType::Invalid) {
        return;
    }
    if (static_cast<size_t>(type) >= HeartbeatInterval.size()) {
        Debug::LogWarning("Over Setting HeartType {}", type);
        return;
    }
    // Kept on the stage as well, where the next `startHeart` picks it up.
    TalkResources::Instance()->heartType = type;
    currentHeartbeat = HeartbeatInterval[static_cast<size_t>(type)];
}

void TalkHeartFace::setGargoyleBreak(int add_figure_state) {
    // Only damage has effects and a sound; a negative change moves the state silently.
    if (add_figure_state > 0) {
        effectPlayTime = frameClock().gameTime();
        setAllActive(BreakEffectObjs, true);
        const int newState = static_cast<int>(getCurrentFigureState()) + add_figure_state;
        // The warning sound is for the step that leaves one state before destruction. With
        // `DestroyState` at 4, going from 2 to 3 plays it, while going from 1 to 2 or from 3 to 4
        // plays the ordinary one.
        const bool isLastState = newState + 1 == static_cast<int>(DestroyState);
        (isLastState ? sounds().BreakDamageImpendingSE : sounds().BreakDamageSE).play();
    }
    if (add_figure_state != 0) {
        start(changeState(add_figure_state, WaitStateChangeTime));
    }
}

Routine TalkHeartFace::changeState(int add_figure_state, float change_timing_time) {
    {
        const Counted changing(stateChanges_);
        co_await waitSeconds(change_timing_time);
        // `showParts` goes by the current state, so after the change it could no longer find the
        // old parts to hide them.
        showParts(false);
        if (const auto mystery = currentMystery()) {
            TalkResources::addFigureState(add_figure_state, *mystery);
        }
        showParts(true);
        if (!isShowHeart()) {
            startHeart();
        } else if (isBroken()) {
            co_await breakHeart();
        }
    }
    co_await nextFrame();
}

Routine TalkHeartFace::breakHeart() {
    // A running heartbeat would start its pulsation again over the clip that stops the heart.
    stopHeartbeat();
    // Switching the effect objects off earlier would cut off particles still in the air.
    co_await until([this] { return !isBreakingParts(); });
    finishGargoyleBreak();
    co_await untilClipEnds(Heart);

    playClip(Heart, "heart_stop");
    sounds().HeartChap.play();
    co_await waitSeconds(sounds().WaitHeartBreakSETime);
    sounds().HeartBreak.play();
    co_await untilClipEnds(Heart);

    hiddenHeart();
    setAllActive(LastDestroyObjects, true);
    // Pieces without a clip player count as finished, and an empty list ends the wait at once.
    co_await until([this] {
        return std::ranges::none_of(LastDestroyObjects, [](const auto& piece) { return isPlayingClip(piece); });
    });
    setAllActive(LastDestroyObjects, false);
}

// Goes by time and not by whether the effects are active. Effects started at 10.0 with lifetimes
// of 1.5 and 2.0 count as breaking up to 12.0; before the first damage the answer is false.
bool TalkHeartFace::isBreakingParts() const {
    return effectPlayTime && std::ranges::any_of(BreakEffects, [this](const auto& emitter) {
               return frameClock().gameTime() <= *effectPlayTime + emitter->longestLifetime();
           });
}

void TalkHeartFace::finishGargoyleBreak() {
    setAllActive(BreakEffectObjs, false);
}

eFigureState TalkHeartFace::getCurrentFigureState() const {
    const auto mystery = currentMystery();
    // Without a current mystery the heart counts as being in its first state.
    return mystery ? mystery->HeartState : eFigureState::State01;
}

const HeartStateObj* TalkHeartFace::getCurrentStateObj() const {
    const eFigureState state = getCurrentFigureState();
    if (state < eFigureState::State01) {
        Debug::LogWarning("Invalide Type {}", state);
        return nullptr;
    }
    // A state past the last set still gives the last one: state 4 with four sets picks index 3.
    // Null comes back only for a state below `State01`, which callers must check for.
    return &HeartStateObjects[std::min(static_cast<size_t>(state), HeartStateObjects.size() - 1)];
}

} // namespace casebook
