/*
 * Tests what opens the debug menu, and how a scene's note of save values behaves in development
 * and release builds.
 */
#include "debug/debug_fixture.h"
#include "debug/debug_menu_trigger.h"
#include "debug/pages/debug_save_data.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::ElementsAre;
using testing::IsEmpty;

class DebugGate : public DebugFixture {};

TEST_F(DebugGate, BothSpellingsOfTheTriggerTogetherToggleTheMenuOnce) {
    writeMenu("[]");
    boot();
    const auto factory = DebugMenuFactory::Instance();
    factory->object().add<DebugMenuTrriger>();
    player.pressKey(platform::Key::Menu);
    EXPECT_TRUE(factory->isOpenMenu());

    // Now both triggers sit on one object and see the same gesture. If each toggled the menu, the
    // two would cancel out and it would still be open.
    factory->object().add<DebugMenuTrigger>();
    player.tapAt({40, 600});
    player.tapAt({940, 600});
    player.waitFrames(2);
    EXPECT_FALSE(factory->isOpenMenu());
}

TEST_F(DebugGate, TheFirstNoteOfSaveValuesIsKeptAndAReleaseBuildComplainsOfIt) {
    constexpr auto note = "- DebugSaveData: {GameFlags: [{ID: 7, IsOn: true}], Card: [{Name: key, IsOwning: true}]}";
    start(note);
    // The second note is empty, so 7 and "key" further down can come from the first alone, which
    // has also outlived the scene change.
    add("- DebugSaveData: {}");
    changeScene(eSceneSetter::Title);
    ASSERT_EQ(findComponents<DebugSaveData>().size(), 1u);
    EXPECT_EQ(DebugSaveData::Instance()->GameFlags.at(0).ID, 7);
    EXPECT_EQ(DebugSaveData::Instance()->Card.at(0).Name, "key");
    EXPECT_THAT(takeReports(Severity::Error), IsEmpty());

    options.machine.isDevelopmentBuild = false;
    start(note);
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre("Not DebugBuild!!!!"));
    // The error is a complaint and no refusal: the note is still there.
    EXPECT_TRUE(DebugSaveData::isInstance());
}

} // namespace
} // namespace casebook::test
