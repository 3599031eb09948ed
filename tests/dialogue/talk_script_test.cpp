/*
 * Feeds talk scripts to the parser as content files and checks the talks that come out or the
 * error that is thrown. The fixture turns a compact script into the real separator and line end,
 * plays a parser on it and returns that parser, so a malformed script throws from within read().
 * The last test needs no game and checks how names and directions follow from a pose, an effect
 * and a place.
 */
#include "dialogue/talk/script/talk_event_parser.h"
#include "support/play_test.h"

namespace casebook::test {
namespace {

using namespace std::string_literals;

using namespace TalkParam;
using testing::StartsWith;

class TalkScripts : public PlayTest {
protected:
    /// Commas stand for the separator.
    Handle<TalkEventParser> read(std::string_view script, std::string_view lineEnd = "\n") {
        std::string text;
        for (const char c : script) {
            // The view of c has a length of 1, so a NUL byte is copied like any other; the
            // malformed script that holds one depends on this.
            text += c == ',' ? "_|_" : c == '\n' ? lineEnd : std::string_view(&c, 1);
        }
        writeContent("talks.txt", text);
        play("- TalkEventParser: {AuthoringTexts: [talks.txt], EventArray: [{eventCode: ev001_in_place}]}");
        return findComponent<TalkEventParser>();
    }
};

TEST_F(TalkScripts, AreReadWithEitherLineEnd) {
    for (const std::string_view lineEnd : {"\r\n", "\n"}) {
        const auto parser = read(R"(EventFormat
ev001_twice
[
1,1,0,0,0,-1,-1,-1,-1,0,-1,1.0
]
ev001_opening
[
INIT,2,3,1,-1
INIT,9,0,4,5
100,-2,11,4,8,7,300,2,6,-1,1000,1.25

101,1,0,2,1,-1,-1,-1,-1,0,-1,1.0
]
)",
                                 lineEnd);
        EXPECT_TRUE(parser->getEvent("ev001_in_place"));
        EXPECT_FALSE(parser->getEvent("ev001_missing"));
        EXPECT_EQ(parser->getEvent("ev001_twice").value().EventParam.at(0).messageID, 1);

        // In the first INIT line, 3 is the pose Anger and 1 the place RightBack. The second has 4
        // for its place, which fills none of the four, but it still sets the heart: 5 gives
        // Beat06. The blank line between the two talk lines is skipped, which leaves two.
        const auto talk = parser->getEvent("ev001_opening").value();
        const PositioningParam& places = talk.InitParam.initPositioning;
        EXPECT_EQ(format("{} {}", places.RightBack.value().Talker, places.RightBack->Pose), "2 Anger");
        EXPECT_FALSE(places.RightFront || places.LeftFront || places.LeftBack);
        EXPECT_EQ(talk.InitParam.initHeartType, eHeartType::Beat06);
        ASSERT_EQ(talk.EventParam.size(), 2);
        const TalkEventParam& p = talk.EventParam[0];
        EXPECT_EQ(format("{} {} {} {} {} {} {} {} {} {} {} {}", p.messageID, p.talker, p.pose, p.pos, p.window,
                         p.effType, p.arrowMsgID, p.arrowState, p.heartType, p.addFigureState, p.mouthCnt, p.fontScale),
                  "100 -2 Continue Continue Continue PackType_Element07 300 Front_DamageMiddle Beat07 -1 1000 1.25");
    }
}

TEST_F(TalkScripts, AMalformedOneIsAnErrorWithItsLine) {
    const std::pair<std::string, std::string> scripts[] = {
        {"ev001_a\n", "talks.txt:2: an event code must be followed by a line \"[\""},
        {"ev001_a\nev001_b\n[\n]", "talks.txt:2: an event code must be followed by a line \"[\""},
        {"ev001_a\n[\n", "talks.txt:3: this block is never closed"},
        {"ev001_a\n[\n1,2,3\n]", "talks.txt:4: expected 12 fields, found 3"},
        {"ev001_a\n[\n1,x,0,0,0,0,0,0,0,0,0,1.0\n]", "talks.txt:4: expected a number, found \"x\""},
        {"ev001_a\n[\nINIT,1,0,0,0\n]", "talks.txt:4: an INIT line must be followed by a talk line"},
        {"", "talks.txt:1: this talk script holds no talk"},
        {"ev001_a\n[\n1,1,0,0,0,-1,-1,-1,-1,0,-1,1.0\n]\n\nev001_a\n[\n]",
         "talks.txt:7: the talk ev001_a is also on line 2"},
        {"ev001_\xc3\n[\n]", "talks.txt:2: this line is not UTF-8"},
        {"ev001_a\n[\n1,1,0,\0,0,-1,-1,-1,-1,0,-1,1.0\n]"s, "talks.txt:4: this line holds a NUL byte"},
        {"ev001_a\n[\n1,1,-2,0,0,-1,-1,-1,-1,0,-1,1.0\n]", "talks.txt:4: there is no pose -2"},
        {"ev001_a\n[\nINIT,1,-3,0,0\n1,1,-1,0,0,-1,-1,-1,-1,0,-1,1.0\n]", "talks.txt:4: there is no pose -3"},
    };
    for (const auto& [script, error] : scripts) {
        EXPECT_THAT([&] { read("EventFormat\n" + script); }, testing::ThrowsMessage<ContentError>(StartsWith(error)));
    }
    EXPECT_THAT([&] { read("ev001_a\n[\n]"); },
                testing::ThrowsMessage<ContentError>("talks.txt:1: a talk script begins with a line \"EventFormat\""));
}

TEST(TalkVocabulary, DependsOnTheSideOfTheStage) {
    using enum eTalkPosition;
    // The side is read from the end of the name. "pose01_" names none, so the second argument, 3,
    // comes back.
    EXPECT_EQ(getPosePosition("pose01_l", 0), 1000);
    EXPECT_EQ(getPosePosition("pose01_", 3), 3);
    EXPECT_EQ(getPosePosition(ePose::Anger, LeftBack), ePoseDirection::Anger_L);
    EXPECT_EQ(getEffectName(eTalkerEffect::Klaxon, RightBack), "Ef_klaxon_r");
    EXPECT_EQ(getEffectName(eTalkerEffect::Speaker, LeftFront), "Ef_speaker_l");
    EXPECT_EQ(getEffectName(eTalkerEffect::Invalid, LeftFront), "");
    EXPECT_EQ(getAnimName(eTalkerAnimation::Damage, LeftFront), "character_damage_l");
    EXPECT_EQ(getDamageType(eArrowState::Back_DamageLarge), eArrowDamageType::Large);
    EXPECT_EQ(getDamageType(eArrowState::Stay), eArrowDamageType::Invalid);
}

} // namespace
} // namespace casebook::test
