/*
 * Builds a small talk stage out of YAML text and gives tests the means to run it. The constructor
 * just writes content: templates, the "cast" scene and additions to the resident scene.
 * raiseCurtain() then starts the case, fetches `stage` and loads the cast, so it has to come
 * before the other helpers, which work through `stage` or the running game. Stage routines go
 * through finish(), which plays frames until they end and measures them in game time.
 */
#include "support/small_stage.h"

#include "dialogue/talk/talkers/pose.h"
#include "dialogue/talk/talkers/talker.h"
#include "frame/events/event_player.h"
#include "platform/scenes/scene_loader.h"

namespace casebook::test {
namespace {

// One pose, whose name the user of the template fills in. Two of the eye objects have small
// sprites; the other children are bare objects that offer a name and, for the effects, a position.
constexpr auto pose = R"(
params: {name: }
name: $name
Pose: {}
Sprite: {Size: 100}
children:
  - {name: Reye_01, Sprite: {Size: 10}}
  - {name: Reye_00, Sprite: {Size: 10}}
  - {name: Leye_00}
  - {name: Leye_01}
  - {name: mouth_02}
  - {name: mouth_00}
  - {name: mouth_01}
  - {name: face}
  - {name: Ef_star, position: [0, 80]}
  - {name: Ef_Heart_Set, position: [0, -60]}
)";

// The four poses hang below move_locator, so moving that object moves them together. RightFront
// names no positions and the right side no HidePosition, so these rest on the component's own
// defaults, and a change of those moves the talkers here too.
constexpr auto talker = R"(
params: {id: }
name: "Talker00${id}"
Talker:
  PositionSetting:
    PosSettings:
      - {Positioning: RightFront}
      - {Positioning: RightBack, ShowPosition: [100, -70]}
      - {Positioning: LeftFront, ShowPosition: [-250, -70], HidePosition: [-640, -70]}
      - {Positioning: LeftBack, ShowPosition: [-100, -70], HidePosition: [-640, -70]}
  ArrowPose: {ArrowDamageSmallTable: {Pose: Distress}, ArrowDamageLargeTable: {Pose: Distress}}
children:
  - name: move_locator
    children:
      - {use: pose, with: {name: pose01_r}}
      - {use: pose, with: {name: pose03_r}}
      - {use: pose, with: {name: pose01_l}}
      - {use: pose, with: {name: pose03_l}}
)";

// The clip names grow from the parameter: with the name "first" they are first_set, 0.1 seconds
// long, and first_success, 0.2 seconds long.
constexpr auto arrow = R"(
params: {name: }
name: $name
SpriteText: {}
ClipPlayer: {Clips: {"${name}_set": {x: {0: 0, 0.1: 1}}, "${name}_success": {x: {0: 0, 0.2: 1}}}}
)";

// The messages pair up by position in the two lists, so 10 is "Who" and 20 is "Never"; an entry
// added to one list needs its partner in the other. Talker 4 uses the same template as the others
// and gets its heart face through an extra child, with one list of objects for each of the three
// heart states.
constexpr auto cast = R"(
- MessageResourceSetter:
    MessageArray: {FontData: sans, MsgID: [10, 11, 12, 20], MsgString: [Who, When, Why, Never]}
- {use: talker, with: {id: 1}}
- {use: talker, with: {id: 2}}
- {use: talker, with: {id: 3}}
- use: talker
  with: {id: 4}
  children:
    - name: carrier
      children:
        - TalkHeartFace:
            HeartStateObjects: [[{name: whole}], [{name: chipped}], [{name: cracked}]]
            Heart: {name: heart, ClipPlayer: {Clips: {heart_pulsation: {scale: {0: 2, 0.1: 1}}, heart_stop: {y: {0: 0, 0.5: 1}}}}}
            HeartbeatInterval: [1, 0.25]
            BreakEffectObjs: [{name: shards, ParticleEmitter: {Lifetime: 0.3}}]
            LastDestroyObjects: [{name: pieces, ClipPlayer: {PlayOnActivation: true, Clips: {fall: {y: {0: 0, 0.3: -9}}}}}]
)";

// Entries for the inside of a YAML mapping, not a document of their own, which is why they are
// indented and parted by a comma. The order of EffectPackType gives the packs their numbers: Star
// is 0 and Shocked is 1.
constexpr auto settings = R"(
    talker: {EyeParam: {ShowTime: [0.05, 0.05], Interval: 1}},
    EffectPackType: [{Effect: Star}, {Animation: Shocked}])";

// Goes into the resident scene, apart from the cast. Ef_star and the two shocked clips each run
// for 0.3 seconds, the length that tests of the effect packs can count on. The arrow players are
// made from the arrow template, so their clips are named after first, second, third and retort.
constexpr auto services = R"(
- name: stage
  TalkResources: {}
  children:
    - name: Speak
      SpriteText: {CharacterSize: 20}
      MessageDrawer: {UsingUserInput: true, orthoCamera: tap_camera}
      children: [{name: send_icon}]
    - {name: tap_camera, position: [0, 0, -301], Camera: {Orthographic: true, Enabled: false}}
    - Balloon: {}
      children:
        - name: line
          BalloonDrawLine:
            lineType: Line3
            UseBlockR: {BlockType: [{name: cloud, Sprite: {Size: [192, 96]}}, {name: cloud, Sprite: {Size: [192, 96]}}]}
            UseBlockL: {BlockType: [{name: cloud, Sprite: {Size: [192, 96]}}]}
            ArrowR: {name: tail_r, Sprite: {}}
            ArrowL: {name: tail_l, Sprite: {}}
            ArrowL_Reverse: {name: tail_l_reverse, Sprite: {}}
            ThinkArrowR: {name: bubbles_r, Sprite: {}}
            spikeR_Talker: {name: spikes_r, Sprite: {}}
            spikeL_Talker: {name: spikes_l, Sprite: {}}
    - name: Effects
      children: [{name: Ef_star, Sprite: {}, ClipPlayer: {PlayOnActivation: true, Clips: {spin: {angle: {0: 0, 0.3: 90}}}}}]
    - name: Animations
      children:
        - {name: R_anime, ClipPlayer: {Clips: {shocked_r: {dy: {0: 0, 0.15: 20, 0.3: 0}}}}}
        - {name: L_anime, ClipPlayer: {Clips: {shocked_l: {dy: {0: 0, 0.15: 20, 0.3: 0}}}}}
    - TalkArrows:
        FirstArrowPlayer: {use: arrow, with: {name: first}}
        SecondArrowPlayer: {use: arrow, with: {name: second}}
        ThirdArrowPlayer: {use: arrow, with: {name: third}}
        FirstArrowCriminal: {use: arrow, with: {name: retort}}
        AttackParam: {SecondArrowDelay: 0.1, ThirdArrowDelay: 0.2}
      children:
        - name: first_hit
          children:
            - {name: success, ClipPlayer: {Clips: {burst: {scale: {0: 0, 0.1: 1}}}}}
            - {name: failuer, ClipPlayer: {Clips: {parry: {scale: {0: 0, 0.1: 1}}}}}
)";

// The id comes first and the short name second, in the order in which the constructor passes them
// to addEffect.
constexpr std::pair<const char*, const char*> sounds[] = {
    {"SE_005_SVoice", "voice"},
    {"SE_046_", "no_damage"},
    {"SE_070_PlayerArrowSet", "set"},
    {"SE_071_PlayerArrowAttack", "shot"},
    {"SE_072_CriminalArrowSet", "rival_set"},
    {"SE_073_CriminalArrowAttack", "rival_shot"},
    {"SE_075_HeartFaceDamage", "damage"},
    {"SE_076_HeartFaceImpending", "impending"},
    {"SE_077_HeartFaceLast_Chap", "crack"},
    {"SE_078_HeartFaceLast_Break", "break"},
};

} // namespace

// Nothing is started here, so the constructor of a derived fixture can still add to the scenes, as
// TalkFixture does.
SmallStage::SmallStage() : WindowFixture(settings) {
    writeCase();
    writeContent("templates/pose.yaml", pose);
    writeContent("templates/talker.yaml", talker);
    writeContent("templates/arrow.yaml", arrow);
    writeScene("cast", cast);
    addToScene(residentScene, services);
    for (const auto& [id, name] : sounds) {
        addEffect(id, name);
    }
}

void SmallStage::raiseCurtain() {
    startCase();
    stage = TalkResources::Instance();
    // Additive loading keeps the resident scene, and with it the stage that was just fetched.
    platform::scenes().load("cast", platform::LoadMode::Additive);
    player.waitFrames();
    // Clears away the warnings and sounds of the start, so that a later look at the sounds finds
    // those the test itself caused.
    takeReports(platform::Severity::Warning);
    player.takeSounds();
}

// The time is read from the game's clock, so a slow machine does not change it. The player looks
// once at the start and then after each frame, so the result comes in whole frames: at 60 a
// second, a routine that needs 0.31 seconds is seen to end after 19 frames, about 0.317. The wait
// is bounded by the player's patience.
double SmallStage::finish(Routine routine) {
    const double startTime = frameClock().gameTime();
    const Task task = run(std::move(routine));
    player.waitUntil("the stage's routine has ended", [&] { return !task.isRunning(); });
    return frameClock().gameTime() - startTime;
}

void SmallStage::enter(int talker, Position pos, TalkParam::ePose pose) {
    finish(stage->setTalkerToAction(talker, pose, pos, TalkParam::eEffectPackType::Invalid, true));
}

// Inactive objects are not asked for, which leaves the poses that are switched on, under names
// such as pose01_r.
std::vector<std::string> SmallStage::shownPoses(int talker) const {
    std::vector<std::string> names;
    for (const auto& shown : stage->findTalker(talker)->object().getAllInTree<Pose>()) {
        names.push_back(shown->name());
    }
    return names;
}

// Reads the move locator and not the talker's root, because the poses hang from the locator.
Vec3 SmallStage::placeOf(int talker) const {
    return stage->findTalker(talker)->getMoveLocator()->position();
}

} // namespace casebook::test
