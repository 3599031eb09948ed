/*
 * Turns the objects below a pose into sorted frame lists, anchor positions and a face, then shows,
 * fades and animates them. `setup` keeps a fixed order: it sorts the parts, makes timings for the
 * frames it found, and hides everything last. Each part joins its frames to a player and to the
 * routine that drives it, which `play` replaces. An effect is borrowed from its parent by
 * `playEffect` and goes back through `stopEffect`, whether it ends, is replaced or loses the pose.
 */
#include "dialogue/talk/talkers/pose.h"

#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "platform/controls/button.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite.h"
#include "platform/input/input.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"

namespace casebook {
namespace {

using TalkParam::ePartsType;

constexpr std::string_view anchorWord = "Ef";
// Contains the anchor word too, so `sortOutParts` files it with the other anchors and
// `getFigureEffNode` can look it up by its full name.
constexpr const char* heartAnchor = "Ef_Heart_Set";
/// A pose that fades out steps this far back, behind the one that takes its place.
constexpr float fadeOutDepth = 3;

/// Starts the effect's tweens, and waits for them and its clips; or, if it has neither, for its particles.
Routine runItsCourse(Handle<SceneObject> effect, int lifetimes) {
    const auto players = effect->getAllInTree<platform::ClipPlayer>();
    const auto tweens = effect->getAllInTree<platform::NamedTweens>();
    const auto emitter = effect->getInTree<platform::ParticleEmitter>();
    // An emitter whose longest lifetime is 2 seconds gets 6 seconds for 3 lifetimes. Both lists
    // are empty in this case, so the wait at the end is over at once.
    if (players.empty() && tweens.empty() && emitter) {
        co_await waitSeconds(emitter->longestLifetime() * static_cast<float>(lifetimes));
    }
    for (const auto& tween : tweens) {
        tween->playAll();
    }
    // The handles are tested each time because a player or a tween can be destroyed during the
    // wait.
    co_await until([&] {
        return std::ranges::none_of(players, [](const auto& player) { return player && player->isPlaying(); }) &&
               std::ranges::none_of(tweens, [](const auto& tween) { return tween && isTweening(tween->object()); });
    });
}

} // namespace

void Pose::describe(Fields& fields) {
    fields("isResident", isResident)("WindowArrowParam", WindowArrowParam);
    fields("PlatForm_1334_750_ScaleOffset", PlatForm_1334_750_ScaleOffset);
    fields("PlatForm_1334_750_ButtonOffset", PlatForm_1334_750_ButtonOffset);
    fields("PlatForm_1920_1080_ScaleOffset", PlatForm_1920_1080_ScaleOffset);
    fields("PlatForm_1920_1080_ButtonOffset", PlatForm_1920_1080_ButtonOffset);
}

Routine Pose::firstRun() {
    setup();
    return {};
}

void Pose::everyFrame() {
    if (platform::Input::keyWentDown(platform::Key::A) && Debug::isDebugBuild()) {
        // The set-up sees active objects only, and would take an effect for an anchor.
        stopAnyEffect();
        for (const Part* part : parts()) {
            for (const auto& frame : part->frames) {
                frame->setActive(true);
            }
        }
        setup();
    }
}

void Pose::setup() {
    const auto stage = TalkResources::Instance();
    if (stage) {
        stage->addSetupPoseCnt();
    }
    sortOutParts();
    makeTimings();
    // Comes last, because the search for parts sees active objects only and would miss what is
    // already hidden.
    setActive(false);
    if (stage) {
        stage->removeSetupPoseCnt();
    }
}

void Pose::sortOutParts() {
    setObjectArray(eyeRight_.frames, collectFrames(TalkParam::EyeFixName_R));
    setObjectArray(eyeLeft_.frames, collectFrames(TalkParam::EyeFixName_L));
    setObjectArray(mouth_.frames, collectFrames(TalkParam::MouthFixName));
    for (const auto& part : object().tree()) {
        if (isNamedWith(*part, TalkParam::FaceFixName)) {
            if (faceBase) {
                Debug::LogWarning("multi face Objcet !! {}  {}", name(), part->name());
            }
            faceBase = part;
        } else if (isNamedWith(*part, anchorWord)) {
            // The position is relative to the anchor's parent, while `playEffect` applies it
            // relative to the pose, so an anchor belongs directly below the pose.
            EffectPosition[part->name()] = part->localPosition();
            part->destroy();
        }
    }
}

PartFrames Pose::collectFrames(std::string_view word) const {
    PartFrames frames;
    std::vector<int> numbers;
    for (const auto& frame : object().tree()) {
        if (const auto number = numberInName(*frame, word, 2)) {
            sortWithObject(frame, *number, frames, numbers);
            fitToScreen(*frame);
        }
    }
    return frames;
}

void Pose::sortWithObject(Handle<SceneObject> frame, int number, PartFrames& frames, std::vector<int>& numbers) {
    // An equal number goes behind those already there: with 1, 2, 2 in the list, another 2 goes to
    // place 3 and another 1 to place 1. The place is worked out once, before either list changes,
    // which keeps the two in step.
    const auto place = std::ranges::upper_bound(numbers, number) - numbers.begin();
    frames.insert(frames.begin() + place, std::move(frame));
    numbers.insert(numbers.begin() + place, number);
}

// A width of 750 leaves the frame alone, 1334 takes the middle layout and 1920 the wide one. The
// growth is added, not multiplied: with 0.01, a scale of 1 becomes 1.01.
void Pose::fitToScreen(SceneObject& frame) const {
    const auto width = static_cast<float>(platform::Screen::width());
    if (width < OFFSET_THRESHOLD_1334_750) {
        return;
    }
    const bool isWide = width >= OFFSET_THRESHOLD_1920_1080;
    if (const auto sprite = frame.get<platform::Sprite>(); sprite && frame.get<platform::Button>()) {
        sprite->setOffset(sprite->offset() +
                          (isWide ? PlatForm_1920_1080_ButtonOffset : PlatForm_1334_750_ButtonOffset));
    }
    const Vec2 growth = isWide ? PlatForm_1920_1080_ScaleOffset : PlatForm_1334_750_ScaleOffset;
    frame.setLocalScale(frame.localScale() + Vec3(growth, 0));
}

void Pose::makeTimings() {
    const auto setting = TalkSetting::Instance();
    if (setting) {
        // Shares ownership with the pinned setting but points at its eye record. It is no copy:
        // both eyes use the same record, as blinking together requires. Without a setting it stays
        // null, and the eyes do not move.
        eyeParam = {setting.pin(), &setting->talker.EyeParam};
    }
    mouthParam = std::make_shared<AnimParam>();
    mouthParam->Interval = mouthParam->IntervalRandValue = 0;
    mouthParam->ShowTime.assign(mouth_.frames.size(), setting ? setting->talker.MouthSpeed : 0);
}

void Pose::setActive(bool active) {
    object().setActive(active);
    for (const Part* part : parts()) {
        if (active) {
            part->player.setCurrentPartsActive(part->frames);
        } else {
            part->player.setHiddenParts(part->frames);
        }
    }
    showFaceBase(false);
}

Routine Pose::fade(float from, float to, float duration, bool wait) {
    // Judged by the target alone, so going from 1 to 0.5 counts as a fade in. Of a duration of
    // 0.6, a fade in uses 0.2 and a fade out 0.3.
    const bool isFadeIn = to > 0;
    for (const auto& renderer : object().getAllInTree<platform::Renderer>()) {
        // An effect is only on loan: it must not go back faded.
        if (playingEffect_ && renderer->object().isWithin(*playingEffect_)) {
            continue;
        }
        renderer->setAlpha(duration > 0 ? from : to);
        if (duration > 0) {
            platform::tweenAlpha(renderer->object(), to, duration / (isFadeIn ? 3 : 2));
        }
    }
    if (duration > 0) {
        const Vec2 place = object().localPosition();
        if (wait) {
            // Only a fade that is waited for steps back, since the depth is put right again after
            // the wait.
            object().setLocalPosition({place, isFadeIn ? 0 : fadeOutDepth});
            co_await until([this] { return isEndAnimation(); });
        }
        object().setLocalPosition({place, 0});
    }
    co_await nextFrame();
}

bool Pose::isEndAnimation() const {
    return !platform::isTweeningInTree(object());
}

bool Pose::isEndPartsAnimation() const {
    // Only tweens on the frames count. The picture changes of `AnimPlayer` are not tweens, so a
    // blinking eye passes as ended.
    return std::ranges::none_of(std::array{&eyeRight_, &eyeLeft_, &mouth_}, [](const Part* part) {
        return std::ranges::any_of(part->frames, platform::isTweening);
    });
}

void Pose::showFaceBase(bool show) {
    if (faceBase) {
        faceBase->setActiveWithChildren(show);
    }
}

std::vector<Pose::Part*> Pose::eyes(ePartsType type) {
    switch (type) {
        case ePartsType::EyeRight: return {&eyeRight_};
        case ePartsType::EyeLeft: return {&eyeLeft_};
        case ePartsType::EyeBoth: return {&eyeRight_, &eyeLeft_};
        default: return {};
    }
}

void Pose::startAnimationEye(ePartsType type) {
    for (Part* eye : eyes(type)) {
        // The left eye follows only if the right one has frames to run, for otherwise nobody would
        // draw the pauses. Started alone, it draws its own again.
        eye->player.setSyncParam(eye == &eyeLeft_ && type == ePartsType::EyeBoth && !eyeRight_.frames.empty());
        play(*eye, eyeParam, AnimPlayer::Endless);
    }
}

void Pose::stopAnimationEye(ePartsType type) {
    for (Part* eye : eyes(type)) {
        eye->player.stop();
    }
}

void Pose::suspendAnimationEye(ePartsType type, bool suspend) {
    for (Part* eye : eyes(type)) {
        eye->player.suspend(suspend);
    }
}

void Pose::startAnimationMouth(int loop_cnt) {
    if (loop_cnt > 0) {
        play(mouth_, mouthParam, loop_cnt >= TalkParam::VOICE_INFINITY ? AnimPlayer::Endless : loop_cnt);
    }
}

void Pose::play(Part& part, std::shared_ptr<AnimParam> param, int loop_cnt) {
    if (part.frames.empty() || !object().isActive()) {
        return;
    }
    // Two routines would both step the same player, so the old one goes first. `startAnimation`
    // has to precede the new one, which would end at once without the play flag.
    part.routine.stop();
    part.player.startAnimation(part.frames, std::move(param));
    part.routine = start(part.player.updateAnimation(part.frames, loop_cnt));
}

Routine Pose::playEffect(Handle<SceneObject> eff_res, int loop_cnt) {
    const auto anchor = EffectPosition.find(eff_res->name());
    if (anchor == EffectPosition.end()) {
        co_return;
    }
    stopAnyEffect();
    // Another pose that has the effect must give it back before the parent is read below, or
    // `EffResBase` would be that pose and not the effect's home.
    if (const auto borrower = eff_res->getAbove<Pose>()) {
        borrower->stopEffect(eff_res);
    }
    playingEffect_ = eff_res;
    EffResBase = eff_res->parent();
    eff_res->setParent(object(), platform::KeepPose::Local);
    eff_res->setLocalPosition(anchor->second);
    eff_res->setActiveWithChildren(true);
    co_await runItsCourse(eff_res, loop_cnt);
    stopEffect(eff_res);
}

void Pose::stopEffect(const Handle<SceneObject>& eff_res) {
    if (!playingEffect_ || eff_res != playingEffect_) {
        return;
    }
    // `stopAnyEffect` passes `playingEffect_` itself, so `eff_res` can be empty after this
    // exchange, and only `effect` may be used from here on.
    const auto effect = std::exchange(playingEffect_, nullptr);
    effect->setActiveWithChildren(false);
    effect->setParent(EffResBase, platform::KeepPose::Local);
    effect->setLocalPosition(Vec3(0));
}

Vec3 Pose::getFigureEffNode() const {
    // Without this anchor, or before the set-up, the answer is the pose's own origin.
    const auto anchor = EffectPosition.find(heartAnchor);
    return anchor == EffectPosition.end() ? Vec3(0) : anchor->second;
}

} // namespace casebook
