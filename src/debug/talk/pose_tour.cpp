/*
 * Plans a list of stops from the pose packs that exist, then visits them one after another. A
 * visit loads the pack's scene, registers it with the stage, shows the talker's poses and takes
 * everything down again. The stage and the talkers are shared with the running game, so handles
 * are tested again after waits. The order within a visit matters, because the talker's id must be
 * read before the first frame passes.
 */
#include "debug/talk/pose_tour.h"

#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "dialogue/talk/talkers/pose.h"
#include "dialogue/talk/talkers/talker.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "frame/scenes/load_level_wrap.h"
#include "platform/gui/gui.h"

namespace casebook {
namespace {

using TalkParam::ePose;
using TalkParam::ePoseDirection;
using TalkParam::eTalkPosition;

// clang-format off
constexpr std::array posePacks{
    "pack_001l_wren",       "pack_001l_wren_01",    "pack_001r_wren",    "pack_002l_tuckett",
    "pack_002l_tuckett_01", "pack_002l_tuckett_02", "pack_002r_tuckett", "pack_002r_tuckett_01",
    "pack_002r_tuckett_02", "pack_003r_posy",       "pack_004r_bunce",   "pack_006r_pell",
    "pack_007r_otto",       "pack_008l_fondant",    "pack_008r_fondant", "pack_010r_vane",
    "pack_012r_ferryman",   "pack_014r_chandler",   "pack_015r_curate",  "pack_016r_landlady",
    "pack_017r_coroner",    "pack_018r_lamplighter", "pack_019r_florist", "pack_020r_porter",
    "pack_021r_widow",      "pack_022r_cabbie",     "pack_023r_nurse",   "pack_025r_mayor",
    "pack_026r_fishwife",   "pack_027r_tailor",     "pack_028r_postman", "pack_029r_organist",
    "pack_030r_skipper",
};
// clang-format on

constexpr size_t sideLetterPlace = std::string_view("pack_001").size();
constexpr int testMessage = 4003010;
constexpr int mouthMovesOfPose = 10;
constexpr int mouthMovesOfPage = 5;

struct TourPose {
    ePose pose;
    ePoseDirection direction;
};

// A pack gives four stops: "pack_001l_wren" yields LeftFront and LeftBack, then the same two with
// is_escape set. A missing scene is dropped here, so that visit never tries to load it.
std::vector<DebugTalkerData> planStops() {
    std::vector<DebugTalkerData> stops;
    for (const std::string_view name : posePacks) {
        if (!platform::scenes().exists(name)) {
            Debug::LogWarning("The pose tour leaves out {}: there is no such scene", name);
            continue;
        }
        const DebugTalkerData pack(name);
        const auto front = pack.is_left ? eTalkPosition::LeftFront : eTalkPosition::RightFront;
        const auto back = pack.is_left ? eTalkPosition::LeftBack : eTalkPosition::RightBack;
        for (const bool isEscape : {false, true}) {
            stops.push_back(DebugTalkerData::Create(pack, front, isEscape));
            stops.push_back(DebugTalkerData::Create(pack, back, isEscape));
        }
    }
    return stops;
}

// Inactive objects are included, since a pose that is not being shown would otherwise be missed.
// Numbers in the names count from 1 and ePose from 0, so number 3 becomes ePose 2. Objects whose
// names have no such number are skipped.
std::vector<TourPose> posesOf(const Talker& talker) {
    std::vector<TourPose> poses;
    for (const auto& pose : talker.object().getAllInTree<Pose>(Include::Inactive)) {
        if (const auto number = numberInName(pose->object(), TalkParam::PoseFixName, 2)) {
            poses.push_back(
                {ePose(*number - 1), ePoseDirection(TalkParam::getPosePosition(pose->name(), *number - 1))});
        }
    }
    return poses;
}

/// The talker of the scene that has just been loaded, rather than one that the game has brought.
Handle<Talker> newestTalker() {
    // The highest serial number marks the newest talker. With no talker at all the handle is null,
    // which visit turns into TalkerInvalid.
    const auto talkers = findComponents<Talker>();
    return talkers.empty() ? nullptr
                           : std::ranges::max(talkers, {}, [](const auto& talker) { return talker->serial(); });
}

void stepAside(const Talker& talker, eTalkPosition pos) {
    if (const auto locator = talker.getMoveLocator()) {
        const float offset = TalkSetting::Instance()->talker.getEscapeOffsetX(pos);
        // The offset is added to the present position, so a second call on the same talker would
        // push it further out.
        locator->setLocalPosition(locator->localPosition() + Vec3(offset, 0, 0));
    }
}

Routine speakTestMessage(int id, ePose pose, eTalkPosition pos) {
    const auto stage = TalkResources::Instance();
    stage->setActiveSpeak(true);
    co_await run(stage->setWindow(pos, TalkParam::eWindowType::Normal, stage->getTalkerPoseArrowOffset(id, pose)));
    for (const MessageDrawInfo& page : stage->getMessageInfo(testMessage)) {
        stage->startSpeak(page, pos, mouthMovesOfPage, true, 1);
    }
    // Holds the tour at this pose until the tap. The balloon is closed before the next pose opens
    // its own window.
    co_await until(&platform::Gui::pointerWentDownOutside);
    stage->closeBalloon();
}

/// The game goes on meanwhile, and may take the talker away at any wait.
Routine showPoses(int id, DebugTalkerData stop) {
    const auto stage = TalkResources::Instance();
    const auto talker = stage->findTalker(id);
    // The poses are copied out as plain values, so the loop does not hold on to Pose objects
    // during the waits. An id that finds no talker gives an empty list, and the stop ends at once.
    for (const auto [pose, direction] : talker ? posesOf(*talker) : std::vector<TourPose>()) {
        co_await run(stage->setTalkerToAction(id, pose, stop.pos, TalkParam::eEffectPackType::Invalid, false));
        co_await until([&] { return stage->isSetupPoseFinish() && stage->isSetupTalkerFinish(); });
        // The talker is tested again because the waits above may have outlived it. If it is gone,
        // or lacks this direction, the rest of the stop is given up and the tour goes on with the
        // next.
        if (!talker || !talker->isContainsPose(direction)) {
            break;
        }
        // The exchange clears the flag in this routine's own copy of the stop, so the talker steps
        // aside at the first pose and is not shifted again at later ones.
        if (std::exchange(stop.is_escape, false)) {
            stepAside(*talker, stop.pos);
        }
        talker->startAnimationMouth(direction, mouthMovesOfPose);
        co_await speakTestMessage(id, pose, stop.pos);
    }
}

Routine visit(DebugTalkerData stop) {
    const auto stage = TalkResources::Instance();
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(stop.scene_name);
    stage->addSetupTalkerScene(stop.scene_name);
    // Where the stage has a talker of that id already, the pack's own goes at the end of this frame.
    const auto own = newestTalker();
    // Read before the frames below pass, while the pack's own talker surely still exists. The id,
    // not the handle, is what showPoses works with, so a talker of the same id that the stage
    // already had can stand in for it.
    const int id =
        own ? numberInName(own->object(), TalkParam::TalkerFixName, 3).value_or(0) : TalkParam::TalkerInvalid;
    co_await nextFrame();
    co_await nextFrame();

    co_await showPoses(id, stop);

    co_await run(stage->slideOutAll(false));
    // Empty if the pack's talker went away during the waits. The clean-up of the scene below runs
    // in either case.
    if (own) {
        own->removeAllNonResidentPose();
    }
    platform::scenes().unload(stop.scene_name);
    stage->removeTalkerScene(stop.scene_name);
}

} // namespace

// "pack_001" has 8 characters, so the side letter is at index 8: 'l' in "pack_001l_wren". Names
// too short to have one, and other letters, count as right.
DebugTalkerData::DebugTalkerData(std::string_view name)
    : scene_name(name), is_left(name.size() > sideLetterPlace && name[sideLetterPlace] == 'l') {}

DebugTalkerData DebugTalkerData::Create(const DebugTalkerData& src, eTalkPosition pos_type, bool is_escape) {
    DebugTalkerData stop = src;
    stop.pos = pos_type;
    stop.is_escape = is_escape;
    return stop;
}

Routine checkPose() {
    if (const auto logo = findObject("title_logo")) {
        logo->setActive(false);
    }
    // The whole plan is made before the first visit, so existence of the scenes is checked once,
    // at the start.
    for (const DebugTalkerData& stop : planStops()) {
        co_await visit(stop);
    }
    Debug::Log("The pose tour has ended");
}

} // namespace casebook
