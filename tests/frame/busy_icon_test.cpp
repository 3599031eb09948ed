/*
 * Runs four kinds of command one after another and checks that the busy sign is active during
 * plain work and inactive during each wait that the player has to end.
 */
#include "support/talk_fixture.h"

namespace casebook::test {
namespace {

using BusySign = TalkFixture;

TEST_F(BusySign, ShowsWhileInputIsBlockedUnlessThePlayerIsAwaited) {
    raiseCurtain();
    add("- {BusyIcon: {Sign: {name: dots}}}");
    add(talkStore("{eventCode: ev001_hello, EventParam: [{messageID: 10, talker: 1, pose: Normal}]}"));
    add(R"(
- {name: work, Mark: {Seconds: 3}}
- {name: notice, EventWaitTouch: {}}
- {name: talk, CallTalkEvent: {EventCode: hello}}
- {name: question, EventSelectWindow: {MessageID: 1}}
)");
    const std::tuple<const char*, bool, std::function<void()>> waits[] = {
        {"work", true, [] {}},
        {"notice", false, [&] { player.tapScreen(); }},
        {"talk", false, [&] { player.tapScreen(); }},
        {"question", false, [&] { player.tap("yes"); }},
    };
    for (const auto& [name, isBusy, goOn] : waits) {
        beginCommands(name);
        // The sign is read two seconds in, so the mark of "work" has to last longer than that; its
        // three seconds leave one to spare.
        player.wait(2);
        EXPECT_EQ(object("dots")->isActive(), isBusy) << name;
        goOn();
        waitUntilIdle();
    }
}

} // namespace
} // namespace casebook::test
