/*
 * Checks the script data of both cases without playing the lines. One parameterised test starts a
 * case, loads the scenes of talkers 1 to 8 beside it and passes each line of the parsed events to
 * a shared check of its words, talker and arrow message.
 */
#include "play/players/detective.h"

#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/runner/call_talk_event.h"
#include "dialogue/talk/script/talk_event_parser.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "platform/scenes/scene_loader.h"

namespace casebook::test {
namespace {

constexpr int castSize = 8;
constexpr float balloonTextWidth = 430;

class Scripts : public GameTest, public testing::WithParamInterface<int> {
protected:
    static void expectItCanBePlayed(const TalkEventParam& line) {
        const auto stage = TalkResources::Instance();
        const auto pages = stage->getMessageInfo(line.messageID);
        EXPECT_FALSE(pages.empty());
        for (const MessageDrawInfo& page : pages) {
            EXPECT_LE(page.line, TalkParam::eMessageWindowType::Line3) << page.message;
            // The width is measured before scaling, so a page 400 wide passes at scale 1 but fails
            // at 1.1, where it takes up 440.
            EXPECT_LE(page.width * line.fontScale, balloonTextWidth) << page.message;
        }
        // A line in a radio window needs no talker on the stage.
        EXPECT_TRUE(TalkParam::isRadioWindow(line.window) || stage->isContainsTalker(line.talker, line.pose, line.pos));
        // A negative arrowMsgID means that the line has no arrow message to look up.
        EXPECT_TRUE(line.arrowMsgID < 0 || MessageResource::Instance()->hasMessage(line.arrowMsgID));
    }
};

TEST_P(Scripts, EveryLineHasWordsThatFitAndATalkerWithThatPose) {
    player.startCase(GetParam());
    for (int talker = 1; talker <= castSize; ++talker) {
        platform::scenes().load(format("talker{:03}", talker), platform::LoadMode::Additive);
    }
    player.waitFrames(2);

    for (const EventParserArray& talk : CallTalkEvent::getParser()->EventArray) {
        for (const TalkEventParam& line : talk.EventParam) {
            SCOPED_TRACE(format("{}, line {}", talk.eventCode, line.messageID));
            expectItCanBePlayed(line);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothCases, Scripts, testing::Values(0, 1));

} // namespace
} // namespace casebook::test
