/*
 * Launches the game with the services that saving needs and lets tests relaunch it, enter a
 * mystery, play a list and measure writes. The options are set before the first launch. Each
 * launch loads the service scene anew, while a restart with the same version keeps the store.
 */
#include "save_fixture.h"

#include "app/components.h"
#include "frame/events/event_player.h"
#include "platform/scenes/scene_loader.h"

namespace casebook::test {

using namespace std::chrono;
using platform::store;

SaveTest::SaveTest() : now(local_days(2031y / March / 4) + 9h + 5min) {
    options.addComponents = addGameComponents;
    // Reads now at each call, so a test moves the game's clock by changing that member.
    options.calendar = [this] { return now; };
    options.machine.isDevelopmentBuild = true;
    launch(7);
}

void SaveTest::restart(int version) {
    runFrames();
    launch(version);
}

void SaveTest::launch(int version) {
    relaunch();
    loadScene(format(R"(
- DebugMenuFactory:
- Global:
    FreePlayMysteryIDs: [0, 3]
    MysteryPacks: [{{PlayableMysteryIDs: [11, 3]}}]
    CompleteInfo: [{{MysteryIDs: [3, 11]}}, {{MysteryIDs: [3, 0]}}, {{}}]
- EventPlayer:
- BlockAllIcon:
- SaveIcon:
- SaveDataMediator: {{Version: {}, SystemData: {{Option: {{BGMVolume: 0.5}}, InitSelectMysteryID: 3}}}}
)",
                     version));
    runFrames(10);
    ASSERT_TRUE(mediator().isEndSetup());
}

std::shared_ptr<SaveMysteryData> SaveTest::enterMystery(int id, int slot) {
    // Slot and mystery are chosen first, because the scene's setter brings up the record of the
    // current choice.
    mediator().setSelectSaveSlot(slot);
    currentGame().saveSelectMysteryID(id);
    loadScene("- SaveMysteryDataSetter: {CardDatas: [knife, cup], QuestionDatas: [{Name: who, PlanName: Q1}]}");
    runFrames(3);
    return currentMystery();
}

void SaveTest::playList(std::string_view yaml) {
    loadScene(format("- name: list\n  children: {}", yaml));
    runFrames();
    const Task list = runList(findObject("list")->children());
    // A list that is still running after these frames fails the check below.
    runFrames(20);
    ASSERT_FALSE(list.isRunning());
}

SaveTest::Values SaveTest::wholeStore() {
    return store().values();
}

SaveTest::Values SaveTest::changesOf(const std::function<void()>& action) {
    const Values before = wholeStore();
    action();
    Values changes;
    // Compares key and value together, so a changed value counts, but a removed key leaves no
    // trace.
    std::ranges::set_difference(wholeStore(), before, std::inserter(changes, changes.end()));
    return changes;
}

size_t SaveTest::writesOf(const std::function<void()>& action) {
    const size_t before = store().writeCount();
    action();
    return store().writeCount() - before;
}

} // namespace casebook::test
