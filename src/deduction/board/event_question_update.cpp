/*
 * Compares the state of the board's nodes with the answers of the terms checker and plays out the
 * differences. onStart collects the nodes and the checker, and play() does nothing but warn until
 * that is done. play() sorts the nodes into three lists before it changes any of them, then awaits
 * one production after the other. A production stores the new state through the node's setters,
 * starts its clips on all its nodes together and waits for the slowest.
 */
#include "deduction/board/event_question_update.h"

#include "deduction/board/question_setting.h"
#include "deduction/board/terms_checker.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "save/save_data_mediator.h"

#include <algorithm>
#include <span>

namespace casebook {
namespace {

using AnimeType = QuestionSetting::AnimeType;
using ObjType = QuestionSetting::ObjType;
using Animations = std::span<const AnimeType>;

// Clip groups, handed both to playAll and to untilPlayed so that the wait matches what was
// started. They are static, so a span over them stays valid while a routine is suspended.
constexpr AnimeType stamp[] = {AnimeType::Clear};
constexpr AnimeType entrance[] = {AnimeType::MysteryIn, AnimeType::ArrowIn, AnimeType::TouchIn};
constexpr AnimeType departure[] = {AnimeType::MysteryOut, AnimeType::ArrowOut, AnimeType::TouchOut};

/// Seconds into the mask's clip at which the criminal's face changes behind it.
constexpr float faceChangeTime = 0.5f;

// A node that lacks a part needs no special case: playAnimation skips a clip without a player, and
// isPlayingAnimation reports it as not playing.
void playAll(QuestionSetting& node, Animations animations) {
    for (const AnimeType type : animations) {
        node.playAnimation(type);
    }
}

/// Takes at least a frame.
Routine untilPlayed(std::vector<Handle<QuestionSetting>> nodes, Animations animations) {
    const auto isPlaying = [animations](const Handle<QuestionSetting>& node) {
        return std::ranges::any_of(animations, [&](AnimeType type) { return node->isPlayingAnimation(type); });
    };
    do {
        co_await nextFrame();
    } while (std::ranges::any_of(nodes, isPlaying));
}

} // namespace

void EventQuestionUpdate::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("QuestionObjs", QuestionObjs);
    fields("unLockSE_", unLockSE_)("criminalSE_", criminalSE_)("appearSE_", appearSE_);
    fields("lvUpInSE_", lvUpInSE_)("lvUpOutSE_", lvUpOutSE_);
    fields("unLockAnimeWaitTime_", unLockAnimeWaitTime_)("appearAnimeWaitTime_", appearAnimeWaitTime_);
    fields("lvUpAnimeWaitTime_", lvUpAnimeWaitTime_);
}

// Pairs with letgo() at the end of onStart. An empty list is only logged, and play() then finds
// nothing to do.
void EventQuestionUpdate::created() {
    pleaseWait();
    if (QuestionObjs.empty()) {
        Debug::LogWarning("QuestionObjs NULL or Length 0");
    }
}

Routine EventQuestionUpdate::onStart() {
    co_await untilFound(&SaveDataMediator::isInstance, "SaveDataMediator Find Miss");
    // The condition also stores the checker it finds, so the pointer is set by the time the wait
    // succeeds.
    co_await untilFound([this] { return bool(checker_ = TermsChecker::find()); }, "TermsChecker Find Miss");
    questions_.clear();
    for (const auto& holder : QuestionObjs) {
        // Empty holders and holders without a node are dropped, so questions_ may be shorter than
        // QuestionObjs and holds no null.
        if (const auto node = holder ? holder->getInTree<QuestionSetting>(Include::Inactive) : nullptr) {
            questions_.push_back(node);
        }
    }
    letgo();
}

// The answer depends on the node's current level, so it can turn from true to false when the level
// rises.
bool EventQuestionUpdate::isCleared(const QuestionSetting& node) const {
    return checker_->isUnLockQuestion(node.name(), node.getLevel());
}

Routine EventQuestionUpdate::play(Handle<SceneObject>) {
    if (!isFinishSetup()) {
        Debug::LogWarning("Not Finish Setup!!!");
        co_return;
    }
    Nodes appearQuestions;
    Nodes unlockQuestions;
    Nodes lvUpQuestions;
    // A node may enter more than one list. A locked question at level 0 that is cleared and also
    // due for level 1 is first stamped as cleared and then levelled up. The criminal is never
    // levelled up.
    for (const auto& node : questions_) {
        if (!node->isAppear() && checker_->isAppearQuestion(node->name())) {
            appearQuestions.push_back(node);
        }
        if (node->isLock() && isCleared(*node)) {
            unlockQuestions.push_back(node);
        }
        if (!node->isCriminal() && checker_->isLvUpQuestion(node->name(), node->getLevel())) {
            lvUpQuestions.push_back(node);
        }
    }
    co_await run(playUnlockAnime(unlockQuestions));
    co_await run(playAppearAnime(appearQuestions));
    co_await run(playLvUpAnime(lvUpQuestions));
}

Routine EventQuestionUpdate::playUnlockAnime(Nodes nodes) {
    if (nodes.empty()) {
        co_return;
    }
    // The new state is stored before the pause and the clips, so it does not depend on the
    // production reaching its end.
    for (const auto& node : nodes) {
        node->setLock(false, true);
    }
    co_await waitSeconds(unLockAnimeWaitTime_);

    Handle<QuestionSetting> criminal;
    for (const auto& node : nodes) {
        // The criminal gets no stamp. It is set aside and revealed after the stamps of the others
        // have ended.
        if (node->isCriminal()) {
            criminal = node;
        } else {
            node->setActiveObject(ObjType::Clear, true);
            playAll(*node, stamp);
        }
    }
    // The unlock sound belongs to the stamps: a question together with the criminal plays it once,
    // the criminal alone does not play it.
    if (!std::ranges::all_of(nodes, [](const auto& node) { return node->isCriminal(); })) {
        unLockSE_.play();
    }
    co_await untilPlayed(nodes, stamp);
    if (criminal) {
        co_await revealCriminal(criminal);
    }
}

// The mask's clip starts by itself.
Routine EventQuestionUpdate::revealCriminal(Handle<QuestionSetting> node) {
    node->setActiveObject(ObjType::CriminlAnime, true);
    criminalSE_.play();
    co_await waitSeconds(faceChangeTime);
    node->setCriminalMaterial(QuestionSetting::MatType::Criminal);
    // Ends at once if the node has no mask player, so the face and the tap icon are still set.
    co_await until([&] { return !node->isPlayingAnimation(AnimeType::Criminal); });
    node->setActiveObject(ObjType::CriminlAnime, false);
    // setup() keeps this icon hidden while the criminal is locked, so the reveal has to switch it
    // on.
    node->setActiveObject(ObjType::TouchIcon, true);
    node->playAnimation(AnimeType::TouchIcon);
}

Routine EventQuestionUpdate::playAppearAnime(Nodes nodes) {
    if (nodes.empty()) {
        co_return;
    }
    co_await waitSeconds(appearAnimeWaitTime_);
    appearSE_.play();
    for (const auto& node : nodes) {
        // Must precede setup(), which shows or hides the parts by this state.
        node->setAppear(true, true);
        // This also keeps the criminal's mask off, which would not play again if it came on with the tag.
        node->setup();
        playAll(*node, entrance);
        node->setActiveObject(ObjType::Clear, isCleared(*node));
    }
    co_await untilPlayed(nodes, entrance);
}

Routine EventQuestionUpdate::playLvUpAnime(Nodes nodes) {
    if (nodes.empty()) {
        co_return;
    }
    co_await waitSeconds(lvUpAnimeWaitTime_);
    lvUpOutSE_.play();
    for (const auto& node : nodes) {
        // The level rises now, but the tag leaves with its old text, since updateText is not
        // called until the exits have ended.
        node->setLevel(node->getLevel() + 1, true);
        playAll(*node, departure);
    }
    co_await untilPlayed(nodes, departure);

    lvUpInSE_.play();
    for (const auto& node : nodes) {
        // Judged anew for the raised level. A question cleared at level 0 but not yet at level 1
        // is locked again and loses its clear mark while its tag is away.
        node->setLock(!isCleared(*node), true);
        node->setActiveObject(ObjType::Clear, !node->isLock());
        node->updateText();
        playAll(*node, entrance);
    }
    co_await untilPlayed(nodes, entrance);
}

} // namespace casebook
