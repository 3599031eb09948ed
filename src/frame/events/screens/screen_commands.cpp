/*
 * Switches groups of buttons under a fade or in full view, and greys single ones out. The two
 * switching commands hold an input block through the change and release it one frame before they
 * end. Listed objects go through resolveCache first, and the list commands also leave out exempt
 * ones.
 */
#include "frame/events/screens/screen_commands.h"

#include "frame/events/block_all_icon.h"
#include "frame/scenes/main_start_cache.h"
#include "frame/sound/common_snd_player.h"

#include <algorithm>

namespace casebook {
namespace {

using Objects = std::vector<Handle<SceneObject>>;

/// What the entries stand for, but for the one that is exempt.
Objects resolveAll(const Objects& listed, const std::vector<bool>& useCache, const Handle<SceneObject>& exempt = {}) {
    // The exemption is compared with the entry as listed, before the cache lookup. Without one,
    // exempt is an empty handle, so empty entries drop out. Missing flags count as false: for
    // three objects and the flags {true}, only the first is looked up with the cache on.
    Objects objects;
    for (size_t i = 0; i < listed.size(); ++i) {
        if (listed[i] != exempt) {
            objects.push_back(resolveCache(listed[i], i < useCache.size() && useCache[i]));
        }
    }
    return objects;
}

} // namespace

void EventChangeButton::describe(Fields& fields) {
    EventChangeButtonBase::describe(fields);
    fields("HideObj", HideObj)("UseCacheHideObj", UseCacheHideObj)("isHide", isHide);
    fields("NextObj", NextObj)("UseCacheNextObj", UseCacheNextObj);
    fields("IsFade", IsFade)("SetFadeIn__WhenIsFadeTrue", SetFadeIn__WhenIsFadeTrue)("OriginarlFade", OriginarlFade);
    fields("MaskSet", MaskSet)("OriginarlMask", OriginarlMask);
    fields("IsStopBGM", IsStopBGM)("StartBGM", StartBGM);
}

Routine EventChangeButton::play(Handle<SceneObject>) {
    InputBlock block;
    playSE();
    if (IsStopBGM && CommonSndPlayer::Instance()->isPlaying(eAudio::BGM)) {
        // Only starts the fade, which runs on during the switch. changeMusic waits for its end.
        fadeOutMusic();
    }
    co_await (IsFade ? switchUnderFade() : switchInView());
    // Released by hand, so that input is open again during the last frame and not only after the
    // command.
    block.release();
    co_await nextFrame();
}

Routine EventChangeButton::switchUnderFade() {
    Fade::recolor(FadeColor);
    co_await Fade::startFadeOut(OriginarlFade.getFadeTime());
    Mask::apply(MaskSet, OriginarlMask.getMaskTime());
    setEnableButtons(resolveCache(NextObj, UseCacheNextObj));
    setDisableButtons(resolveCache(HideObj, UseCacheHideObj), isHide);
    co_await changeMusic();
    // When off, the screen stays covered and a later command has to fade in.
    if (SetFadeIn__WhenIsFadeTrue) {
        co_await Fade::startFadeIn(OriginarlFade.getFadeTime());
    }
}

Routine EventChangeButton::switchInView() {
    Mask::apply(MaskSet, OriginarlMask.getMaskTime());
    if (isHide) {
        setDisableButtons(resolveCache(HideObj, UseCacheHideObj), true);
    }
    setEnableButtons(resolveCache(NextObj, UseCacheNextObj));
    // A mask that does not exist counts as finished.
    co_await until([] { return !Mask::isInstance() || !Mask::Instance()->isFading(); });
    co_await changeMusic();
}

Routine EventChangeButton::changeMusic() {
    // The wait comes first, so that new music does not start over the old one's fade. With
    // StartBGM Invalid there is silence after a stop, and otherwise the current music plays on.
    if (IsStopBGM) {
        co_await untilMusicEnds();
    }
    if (StartBGM != eBGM::Invalid) {
        CommonSndPlayer::Instance()->playBGMDefault(StartBGM);
    }
}

void EventChangeButtons::describe(Fields& fields) {
    EventChangeButtonBase::describe(fields);
    fields("HideObjs", HideObjs)("UseCacheHideObjs", UseCacheHideObjs)("isHide", isHide);
    fields("ShowObjs", ShowObjs)("UseCacheShowObjs", UseCacheShowObjs)("IsFade", IsFade);
}

Routine EventChangeButtons::play(Handle<SceneObject>) {
    InputBlock block;
    playSE();
    if (IsFade) {
        Fade::recolor(FadeColor);
        co_await Fade::startFadeOut();
        // Under the fade hide runs last, in view show does. A group on both lists therefore ends
        // switched off with IsFade and switched on without it.
        show();
        hide();
        co_await Fade::startFadeIn();
    } else {
        hide();
        show();
    }
    block.release();
    co_await nextFrame();
}

void EventChangeButtons::hide() const {
    for (const auto& group : resolveAll(HideObjs, UseCacheHideObjs, notHideObj_)) {
        setDisableButtons(group, isHide);
    }
}

void EventChangeButtons::show() const {
    std::ranges::for_each(resolveAll(ShowObjs, UseCacheShowObjs, notshowbj_), setEnableButtons);
}

void EventChangeCtrlState::describe(Fields& fields) {
    EventChangeButtonBase::describe(fields);
    fields("IsThisOnly", IsThisOnly);
    fields("DisableBtns", DisableBtns)("UseCacheDisableBtns", UseCacheDisableBtns);
    fields("EnableBtns", EnableBtns)("UseCacheEnableBtns", UseCacheEnableBtns);
}

Routine EventChangeCtrlState::play(Handle<SceneObject>) {
    playSE();
    // Disabling goes first, so an object on both lists ends up enabled.
    change(DisableBtns, UseCacheDisableBtns, false);
    change(EnableBtns, UseCacheEnableBtns, true);
    co_await nextFrame();
}

void EventChangeCtrlState::change(const Objects& listed, const std::vector<bool>& useCache, bool active) const {
    // Both helpers take the same arguments, so the choice between the object's own button and all
    // active ones in its tree is made once.
    const auto setActive = IsThisOnly ? setActiveBtton : setActiveBttons;
    for (const auto& object : resolveAll(listed, useCache)) {
        // Compared after the cache lookup, unlike the exemptions of EventChangeButtons. What is
        // pushed has to be the resolved object, not the entry as listed.
        if (std::ranges::find(notChangeObj_, object) == notChangeObj_.end()) {
            setActive(object, active);
        }
    }
}

} // namespace casebook
