/*
 * Builds the least content the game runs on, then drives the game through a player. The
 * constructor writes the scenes, tests add theirs, and `boot` launches the game on the result.
 * Commands and scene changes go to the game's own event runner, and `waitUntilIdle` tells when it
 * has finished with them. Played `Mark` commands leave their names in a list that tests take.
 */
#include "support/game_fixture.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/top_scenes.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/world.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "support/wav_file.h"

namespace casebook::test {
namespace {

// Ends with a line break, so that a scene's own root objects can follow as further items of the
// same list.
constexpr auto camera = "- {name: OrthoCamera, position: [0, 0, -301], Camera: {Orthographic: true}}\n";

// Seen from the camera at -301, the fade is 6 units away, the flash 7, the input block 21 and the
// mask 144, so the fade and the flash lie in front of the block.
constexpr auto services = R"(
- Global: {FreePlayMysteryIDs: [0, 1]}
- EventPlayer: {}
- {name: input_block, position: [0, 0, -280], BlockAllIcon: {}, BoxCollider: {Size: [4096, 1024, 0]}}
- CommonSndPlayer: {}
- {name: Mask, position: [0, 0, -157], Sprite: {Size: [4096, 1024], Color: "#00000080"}, Mask: {}}
- {name: Flash, position: [0, 0, -294], Sprite: {Size: [4096, 1024], Color: "#ffffff00"}, Flash: {}}
- {name: Fade, position: [0, 0, -295], Sprite: {Size: [4096, 1024], Color: "#00000000"}, Fade: {}}
- SaveDataMediator: {Version: 1, SystemData: {InitSelectMysteryID: 0}}
- SaveIcon: {}
- {DebugMenuFactory: {TextPos: Invalid}, DebugLoadScene: {}}
)";

// Scene names with their content. A scene with empty text still gets a file, so that it can be
// found by name. `main_top_GBR` is not here, since `writeCase` writes it with a camera.
constexpr std::pair<const char*, const char*> caseScenes[] = {
    {"m001_save_data_GBR", "- SaveMysteryDataSetter: {}"},
    {"main_top_common_resources_GBR", ""},
    {"m001_setting_GBR",
     "- {name: setting, MainSetting: {}, children: [{name: Cards}, {name: Timer, Timer: {Minute: 1}}]}"},
    {"main_prolougue_top_GBR", "- {name: main_prolougue, MysteryProlougeScene: {IsFadeIn: false}}"},
    {"m001_prolougue_GBR", ""},
    {"main_question_top_GBR", "- {name: main_question, MainQuestionScene: {IsFadeIn: false, SceneType: Question}}"},
    {"m001_question_GBR", ""},
    {"main_spot_top_GBR",
     "- {name: main_spot, MainSpotScene: {IsFadeIn: false, SceneType: Spot}, children: [{name: KVO_SpotMainMenu}]}"},
    {"m001_spot_GBR", ""},
    {"main_option_GBR", "- {name: main_option, OptionScene: {IsFadeIn: false, SceneType: Invalid}}"},
    {"main_pro2_top_GBR", "- {name: main_search_criminal, SceneMainBase: {IsFadeIn: false, SceneType: Prolougue2}}"},
    {"m001_pro2_GBR", ""},
    {"main_pro2_spot_top_GBR", "- name: SearchCriminalSpotTop"},
    {"m001_pro2_spot_GBR", "- name: SearchCriminalSpot"},
};

struct Marks {
    std::vector<std::string> names;
};

// An active object wins over an inactive one of the same name. Otherwise the kept scene is
// searched before the loaded ones, and the result is empty when no tree holds the name.
Handle<SceneObject> findEvenInactive(std::string_view name) {
    if (const auto active = findObject(name)) {
        return active;
    }
    const auto isNamed = [name](const SceneObject& each) { return each.name() == name; };
    // A copy, so that adding the roots of the loaded scenes leaves the kept scene's own list
    // alone.
    auto roots = platform::world().keptScene().roots;
    for (const platform::LoadedScene& scene : platform::world().scenes()) {
        roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    }
    for (const auto& root : roots) {
        if (const auto found = root->findInTree(isNamed, Include::Inactive)) {
            return found;
        }
    }
    return {};
}

} // namespace

void Mark::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Seconds", Seconds);
}

// The name is noted before the wait, so `takeMarks` also shows a command that is still running.
// With `Seconds` at 0 the command ends without waiting.
Routine Mark::play(Handle<SceneObject>) {
    perRun<Marks>().names.push_back(name());
    if (Seconds > 0) {
        co_await waitSeconds(Seconds);
    }
}

// The functions run when the player gives up, not here. By then a service may be gone, so each
// looks it up afresh and answers "none" without it.
void reportFrameState(Player& player) {
    player.addToReport("Input block", [] {
        const auto lock = Service<BlockAllIcon>::Instance();
        return lock ? format("count {} (-1 at rest), at depth {}", lock->getRefCnt(), lock->object().depth()) : "none";
    });
    player.addToReport("Event runner", [] {
        const auto runner = Service<EventPlayer>::Instance();
        return runner ? format("{} commands, {} lists{}{}", runner->getPlayEventNum(), runner->getPlayAutoEventNum(),
                               runner->isReserveNextScene() ? ", a scene change is reserved" : "",
                               runner->isRemoveTitle() ? ", returning to the title" : "")
                      : "none";
    });
    player.addToReport("Main state", [] { return platform::nameOf(MainStateMng::getState()); });
}

GameFixture::GameFixture() {
    options.machine.isDevelopmentBuild = true;
    // Takes effect at the next launch, which `boot` brings. The engine that is already running was
    // made without `Mark`.
    alwaysAllow<Mark>();
    reportFrameState(player);
    writeTopScene("game_initialize", "- GameInitializeScene: {IsFadeIn: false}");
    writeTopScene("title_GBR", "- {name: title, TitleScene: {}}");
    // Has to come before the effects: this writes the whole file, while `addEffect` appends to it.
    writeScene(residentScene, services);
    addEffect("SE_001_LDicede", "decide_large");
    addEffect("SE_003_Dicede", "decide");
    addEffect("SE_004_Return", "back");
}

// Reads the old text and writes it back with the new objects below it. Both parts must be lists at
// the same indentation to form one scene.
void GameFixture::addToScene(std::string_view name, std::string_view yaml) {
    const std::string file = format("scenes/{}.yaml", name);
    const bool isThere = std::filesystem::exists(options.contentFolder / file);
    writeScene(name, format("{}\n{}\n", isThere ? platform::ContentFile::named(file).readAll() : "", yaml));
}

void GameFixture::writeTopScene(std::string_view name, std::string_view yaml) {
    writeScene(name, format("{}{}", camera, yaml));
}

std::string GameFixture::writeSound(std::string_view name, double seconds) {
    constexpr int rate = 1000;
    const std::string path = format("sounds/{}.wav", name);
    // The samples start out as zeros, which makes the sound silent. At this rate 0.25 s gives 250
    // of them.
    writeContent(path, wavFile(std::vector<float>(static_cast<size_t>(seconds * rate)), rate));
    return path;
}

// Each effect adds a root object with a `CommonSndPlayer` of its own, whose list holds that one
// sound. For "back" the clip is `sounds/back.wav`.
void GameFixture::addEffect(std::string_view id, std::string_view name, double seconds) {
    addToScene(residentScene,
               format("- CommonSndPlayer: {{SEList: [{{SoundType: {}, Clip: {}}}]}}", id, writeSound(name, seconds)));
}

// Writes the sound at once, but only returns the object's text, which the caller must put into a
// scene. The line breaks around it let it be joined to other root objects.
std::string GameFixture::music(std::string_view id, std::string_view name, double seconds) {
    return format("\n- {{name: {}, tag: BGM, BGMResource: {{BGM: {{SoundType: {}, Clip: {}}}}}}}\n", name, id,
                  writeSound(name, seconds));
}

void GameFixture::writeCase() {
    writeTopScene("main_top_GBR", R"(
- name: Nowloading
- name: main_top
  MainTopScene:
    PrologueFadeIn: true
    ResidentScene: [{AdditiveScene: main_question_top_GBR, SceneTopObjectName: main_question}]
)");
    for (const auto& [name, yaml] : caseScenes) {
        writeScene(name, yaml);
    }
}

// Content must be written before this. The base class has already started an engine, so there is
// one to close even on the first call.
void GameFixture::boot() {
    engine->close();
    player.launch();
    player.waitUntil("the first scene has started", [] {
        const auto first = findComponent<GameInitializeScene>();
        // A first scene that is already gone counts as started, or the wait would run out.
        return !first || first->isFinishStart();
    });
    waitUntilIdle();
}

void GameFixture::start(std::string_view yaml) {
    boot();
    add(yaml);
}

// The counter gives each addition a scene name of its own, so that an earlier one is not
// overwritten.
void GameFixture::add(std::string_view yaml) {
    const std::string name = format("added_{}", ++addedScenes_);
    writeScene(name, yaml);
    platform::scenes().load(name, platform::LoadMode::Additive);
    player.waitFrames();
}

// A reserved change counts as not idle, so the wait cannot end while it is still pending.
void GameFixture::changeScene(eSceneSetter scene) {
    run(EventPlayer::Instance()->reserveLoadLevel(Scene::getSceneName(scene)));
    waitUntilIdle();
}

// The constructor writes no scenes of the case, so they must be written first, for example by
// `writeCase`.
void GameFixture::startCase() {
    boot();
    changeScene(eSceneSetter::MainTop);
    SaveDataMediator::Instance()->getCurrentMysteryEnvData()->setPlayingFlg(true);
}

// The commands are listed in the order of the names. An unknown name makes the player give up
// before anything is run.
void GameFixture::beginList(std::initializer_list<std::string_view> names) {
    EventList list;
    for (const std::string_view name : names) {
        list.push_back(object(name));
    }
    runList(std::move(list));
}

void GameFixture::playCommands(std::string_view name) {
    beginCommands(name);
    waitUntilIdle();
}

void GameFixture::playNew(std::string_view commands) {
    // Reads the counter before `add` raises it: on a fresh fixture, `commands_0` lands in the
    // scene `added_1`. The next call gets a new name, so `playCommands` cannot find an older
    // object.
    const std::string name = format("commands_{}", addedScenes_);
    add(format("- {{name: {}, {}}}", name, commands));
    playCommands(name);
}

void GameFixture::waitUntilIdle() {
    // A scene that has just been loaded raises the input block only in its first frame.
    bool wasIdle = false;
    // Needs two idle looks in a row. The first look compares with false, so at least one frame
    // passes even if the game is idle from the start.
    player.waitUntil("the game is idle", [&] { return std::exchange(wasIdle, isIdle()) && wasIdle; });
}

bool GameFixture::isIdle() {
    const auto runner = EventPlayer::Instance();
    return !runner->isPlaying() && !runner->isReserveNextScene() && !isBlocked();
}

bool GameFixture::isBlocked() {
    return BlockAllIcon::Instance()->isBlocked();
}

Handle<SceneObject> GameFixture::object(std::string_view name) {
    const auto found = findEvenInactive(name);
    // `giveUp` throws, so a handle that is returned is never empty.
    if (!found) {
        player.giveUp(format("There is no object {}", name));
    }
    return found;
}

bool GameFixture::exists(std::string_view name) {
    return bool(findEvenInactive(name));
}

std::vector<std::string> GameFixture::takeMarks() {
    return std::exchange(perRun<Marks>().names, {});
}

} // namespace casebook::test
