/*
 * Keeps the loaded talkers by number and passes calls for a pose on to the right one. A talker
 * that is loaded twice is merged: its new poses move to the one registered first. Cleaning up runs
 * from poses to talkers to the directory, and ends with `castChanged`, so that the places can drop
 * whoever has gone. The queries accept an unknown talker, while the calls that move, fade or
 * animate need a registered one.
 */
#include "dialogue/talk/stage/talker_registry.h"

#include "dialogue/talk/talkers/pose.h"
#include "dialogue/talk/talkers/talker.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"

namespace casebook {

Handle<Talker> TalkerRegistry::findTalker(int talker) const {
    const auto entry = talkerDir.find(talker);
    return entry == talkerDir.end() ? nullptr : entry->second;
}

// Null means either that the talker is not loaded or that it lacks this pose; callers cannot tell
// which.
Handle<Talker> TalkerRegistry::talkerWith(int talker, Direction dir) const {
    const auto found = findTalker(talker);
    return found && found->isContainsPose(dir) ? found : nullptr;
}

// True means that `script` itself is now the registered talker. False means that it was merged
// into an earlier one and has given up its poses. A registered talker that is about to be
// destroyed does not count, and is replaced.
bool TalkerRegistry::addTalker(int talker, Handle<Talker> script) {
    const auto registered = findTalker(talker);
    if (!registered || registered->isDoomed()) {
        talkerDir[talker] = std::move(script);
        return true;
    }
    for (const auto& [dir, pose] : script->getPoseDir()) {
        if (addTalkerPose(talker, dir, pose)) {
            // The pose is hung below the registered talker's locator and set to its origin, so
            // that it moves with that talker. A pose that was refused is destroyed instead.
            pose->object().setParent(registered->getMoveLocator());
            pose->object().setLocalPosition(Vec3(0));
        } else {
            pose->object().destroy();
        }
    }
    registered->addParameter(*script);
    return false;
}

bool TalkerRegistry::addTalkerPose(int talker, Direction pose, Handle<Pose> script) {
    const auto registered = findTalker(talker);
    if (!registered) {
        Debug::LogWarning("addTalkerPose not containsKey {}", talker);
    }
    return registered && registered->addPose(pose, std::move(script));
}

// Pose and place together make the direction, so the answer can differ between places for the same
// pose.
bool TalkerRegistry::isContainsTalker(int talker, TalkParam::ePose pose, TalkParam::eTalkPosition pos) const {
    return bool(talkerWith(talker, TalkParam::getPosePosition(pose, pos)));
}

PosingTable TalkerRegistry::getQuestionPose(int talker, ePoseTiming timing) const {
    const auto registered = findTalker(talker);
    return registered ? registered->getQuestionPose(timing) : PosingTable();
}

bool TalkerRegistry::isLoadedTalkerScene(std::string_view scene_name) const {
    return std::ranges::find(setupTalkerScenes, scene_name) != setupTalkerScenes.end();
}

void TalkerRegistry::removeTalkerScene(std::string_view scene_name) {
    const auto logScenes = [this] {
        for (const auto& scene : setupTalkerScenes) {
            Debug::Log("{}", scene);
        }
    };
    logScenes();
    std::erase(setupTalkerScenes, scene_name);
    logScenes();
}

void TalkerRegistry::refresh() {
    // The request is cleared as it is read, so one request leads to one clean-up and further calls
    // do nothing.
    if (!std::exchange(bRefresh, false)) {
        return;
    }
    // Talkers left without a pose are only destroyed here; their entries stay until the loop is
    // over, as erasing them inside it would upset the iteration.
    for (const auto& [id, talker] : talkerDir) {
        if (talker) {
            talker->removeAllNonResidentPose();
            if (talker->getPoseDir().empty()) {
                talker->object().destroy();
            }
        }
    }
    // The entries go before the assets are released, so that the directory no longer refers to the
    // destroyed talkers.
    forgetWhatHasGone();
    platform::releaseUnusedAssets();
}

// The directory is pruned first because `castChanged` looks the talkers up in it to decide which
// places to empty.
void TalkerRegistry::forgetWhatHasGone() {
    std::erase_if(talkerDir, [](const auto& entry) { return !entry.second || entry.second->isDoomed(); });
    removeTalkerSceneAll();
    castChanged();
}

// From here to `fadeWithWait` the talker must be registered, as the result of the lookup is used
// directly.
void TalkerRegistry::setActivePose(int talker, Direction dir, bool active) {
    findTalker(talker)->setActivePose(dir, active);
}

void TalkerRegistry::startAnimationEye(int talker, Direction dir) {
    findTalker(talker)->startAnimationEye(dir);
}

void TalkerRegistry::resetAnimationMoutch(int talker, Direction dir) {
    findTalker(talker)->resetAnimationMoutch(dir);
}

void TalkerRegistry::stopAnimationForce(int talker, Direction dir) {
    findTalker(talker)->stopAnimationForce(dir);
}

// This ends one frame after the motion has begun, not when it is over. Use `moveWithWait` to wait
// for the end.
Routine TalkerRegistry::move(int talker, Direction dir, Vec3 from, Vec3 to, float duration) {
    run(findTalker(talker)->move(dir, from, to, duration));
    co_await nextFrame();
}

Routine TalkerRegistry::moveWithWait(int talker, Direction dir, Vec3 from, Vec3 to, float duration) {
    co_await run(findTalker(talker)->moveWithWait(dir, from, to, duration));
}

// As with `move`, the fade goes on after this routine has ended.
Routine TalkerRegistry::fade(int talker, Direction dir, float from, float to, float duration) {
    start(findTalker(talker)->fade(dir, from, to, duration));
    co_await nextFrame();
}

Routine TalkerRegistry::fadeWithWait(int talker, Direction dir, float from, float to, float duration) {
    co_await run(findTalker(talker)->fade(dir, from, to, duration));
}

// A talker that is missing or lacks the pose counts as at rest, so waiting on an empty place ends
// at once.
bool TalkerRegistry::isEndAnimation(int talker, Direction dir) const {
    const auto found = talkerWith(talker, dir);
    return !found || found->isEndAnimation(dir);
}

bool TalkerRegistry::isEndAnimationOnlyParts(int talker, Direction dir) const {
    const auto found = talkerWith(talker, dir);
    return !found || found->isEndAnimationOnlyParts(dir);
}

} // namespace casebook
