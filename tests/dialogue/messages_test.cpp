/*
 * Follows messages from their tables to the screen: object names become ids, table text becomes
 * pages, and a drawer or label shows them. launchWith() writes the common table and starts a scene
 * that reads it, and launchWithMessage() wraps a single text as message 1. A scene may add a table
 * of its own, which is looked up before the common one. Drawing runs as tasks, so those tests step
 * time and taps by hand and watch the task.
 */
#include "dialogue/messages/label_text.h"
#include "dialogue/messages/message_drawer.h"
#include "dialogue/messages/message_labels.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/messages/msg_id_conv.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "platform/graphics/text/sprite_text.h"
#include "support/play_test.h"

namespace casebook::test {
namespace {

using namespace std::string_literals;

using platform::SpriteText;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

class Messages : public PlayTest {
protected:
    /// A common table with that authoring text, and a drawer.
    void launchWith(std::string_view table, std::string_view moreObjects = "") {
        // The file has to be there before play(), since the scene names it as an authoring text
        // and a bad table makes the launch throw.
        writeContent("texts/common.txt", table);
        play(format(R"(
- EventPlayer:
- {{BlockAllIcon: , position: [0, 0, -280], BoxCollider: {{Size: [2000, 2000, 0]}}}}
- MysteryIDConverter: {{Table: [{{MysteryID: 4, No: 11}}]}}
- MessageResource:
- MessageResourceSetter:
    TargetCommon: true
    MessageArray: {{FontData: comic-bold, AuthoringTexts: [texts/common.txt]}}
- name: drawer
  SpriteText: {{CharacterSize: 20, LineSpacing: 1.5}}
  MessageDrawer: {{UsingUserInput: true, orthoCamera: OrthoCamera}}
  children: [{{name: send_icon}}]
{})",
                    moreObjects));
    }

    void launchWithMessage(std::string_view text, std::string_view moreObjects = "") {
        // Blocks need CR LF around id and brackets. The text itself may hold "\n]\n[\n", which
        // starts a further page of the same message.
        launchWith(format("1\r\n[\r\n{}\r\n]\r\n", text), moreObjects);
    }

    static std::vector<std::string> pagesOf(int id) {
        std::vector<std::string> pages;
        for (const Message& page : MessageResource::Instance()->getMessagePage(id)) {
            pages.push_back(page.text);
        }
        return pages;
    }

    static Handle<MessageDrawer> drawer() { return findComponent<MessageDrawer>(); }
    static std::string shownOn(std::string_view object) { return findComponent<SpriteText>(object)->text(); }

    static Task reveal(float stepTime) {
        // Raised first, because taps count for the drawer just while they land on this block.
        BlockAllIcon::Instance()->block(true);
        // Draws the first page of message 1; at() throws if the message has no page.
        return run(drawer()->drawMessage(drawer()->getMessageInfo(1).at(0), {}, 1, stepTime, eSE::Invalid, {}, true));
    }
};

// A name that does not fit gives -1, not an exception: another kind of card, a number with too few
// digits, a letter among the digits, or a wrong prefix.
TEST(MessageIds, ComeFromTheNamesOfObjects) {
    using namespace MsgIDConv;
    // The numbers of a name are packed as decimal groups: card 001, evidence 012 and "text" give
    // 1, 005, 012, 03, that is 100501203. Card 21 still fits an int with 2100000104, but card 22
    // would pass 2147483647 and so gives -1.
    const std::pair<int, int> ids[] = {
        {getCardEviMsgID("card001_evi_001", "title"), 100500101},
        {getCardEviMsgID("card001_evi_012", "text"), 100501203},
        {getCardEviMsgID("card001_evi_001", "category"), 1005001},
        {getCardVicMsgID("card021_vic_001", "text"), 2100000104},
        {getCardVicMsgID("card001_vic_001", "category"), 5001},
        {getCardSusMsgID("card002_sus_003", "age"), 200100302},
        {getCardSusMsgID("card002_sus_003", "category"), 5002},
        {getCardTesMsgID("card001_tes_003_02", "name"), 100100301},
        {getCardTesMsgID("card001_tes_003_02", "title"), 100405302},
        {getCardTesMsgID("card001_tes_003_02", "text"), 100400302},
        {getFilmMsgID("film001_002_selected"), 103001002},
        {getQuestionMsgID("inf001_ques_001"), 102100001},

        {getCardVicMsgID("card001_evi_001", "text"), -1},
        {getCardEviMsgID("card001_evi_01", "text"), -1},
        {getCardEviMsgID("card022_evi_001", "text"), -1},
        {getCardEviMsgID("card001_evi_0x1", "text"), -1},
        {getFilmMsgID("photo001_001"), -1},
        {getQuestionMsgID("inf001_task_001"), -1},
    };
    for (const auto& [id, expected] : ids) {
        EXPECT_EQ(id, expected);
    }
}

TEST_F(Messages, AreCutIntoPagesAndShowFileNumbers) {
    // A bare LF is a line break, while CR LF inside a block joins its lines. An empty last page is
    // dropped. Mystery 4 has No 11 in the converter and shows as 012; 7 has no entry and shows as
    // 008. Just the first number is replaced, it needs three digits, and a "%%" ahead of it leaves
    // it as it stands.
    const std::pair<std::string, std::vector<std::string>> messages[] = {
        {"one\ntwo", {"one\ntwo"}},
        {"joined\r\n lines", {"joined lines"}},
        {"one\n]\n[\ntwo", {"one", "two"}},
        {"last\n]\n[\n", {"last"}},
        {"]\n[\nno line before", {"]\n[\nno line before"}},
        {"Case %M_ID004%!", {"Case 012!"}},
        {"%M_ID007% %M_ID004%", {"008 %M_ID004%"}},
        {"%% %M_ID004%", {"%% %M_ID004%"}},
        {"5% M_ID004", {"5% M_ID004"}},
        {"5% or 6%", {"5% or 6%"}},
        {"%M_ID4%", {"%M_ID4%"}},
        {"", {}},
    };
    std::string table = "a comment\r\n";
    // Ids are counted from 0 in row order, and the second loop counts the same way, so a row and
    // its message match.
    for (int id = 0; const auto& [text, pages] : messages) {
        table += format("{}\r\n[\r\n{}\r\n]\r\n\r\n", id++, text);
    }
    launchWith(table);
    for (int id = 0; const auto& [text, pages] : messages) {
        EXPECT_THAT(pagesOf(id++), ElementsAreArray(pages));
    }
}

TEST_F(Messages, TheMysterysTableWinsWhileItIsThere) {
    // The label asks for 2 plus the added 3, so it shows message 5. Id 1 stands twice in the
    // scene's table, and the later text wins.
    launchWithMessage("common", R"(
- {name: label, SpriteText: , SimpleMessageDraw: {MessageID: 2, MessageForceAddID: 3}}
- {name: table, MessageResourceSetter: {MessageArray: {MsgID: [1, 5, 1], MsgString: [early, own, late]}}})");
    player.waitFrames();
    EXPECT_EQ(shownOn("label"), "own");
    EXPECT_THAT(pagesOf(1), ElementsAre("late"));
    EXPECT_EQ(drawer()->getMessageInfo(1).at(0).font, platform::Font::standard()) << "that table names no font";

    // With its table gone, id 1 falls back to the common text, and id 5, which only that table
    // held, is no longer found.
    findObject("table")->destroy();
    player.waitFrames();
    EXPECT_THAT(pagesOf(1), ElementsAre("common"));
    EXPECT_FALSE(MessageResource::Instance()->getMessage(5));
}

TEST_F(Messages, ATableThatNamesNeitherFontNorMaterialIsStillDrawn) {
    // The common table holds just message 2, so message 1 has to come from the scene's table,
    // which sets no font.
    launchWith("2\r\n[\r\nCommon\r\n]", "- MessageResourceSetter: {MessageArray: {MsgID: [1], MsgString: [Plain]}}");
    reveal(0);
    EXPECT_TRUE(player.reads("Plain"));
}

TEST_F(Messages, AMalformedTableIsAnErrorWithItsLine) {
    const std::pair<std::string, std::string> tables[] = {
        {"[\r\ntext\r\n]", "texts/common.txt:1: Invalid Work !! "},
        {"1\r\n[\r\na\nb\r\n]\r\ntwo\r\n[\r\n]", "texts/common.txt:6: \"two\" is no message id"},
        {"1\r\n[\r\ntext\r\n", "texts/common.txt:2: this block is never closed"},
        {"1\n[\ntext\n]\n", "texts/common.txt:1: the lines of a message table must end in CR LF"},
        {"", "texts/common.txt:1: this message table holds no message"},
        {"a comment\r\n\r\n", "texts/common.txt:1: this message table holds no message"},
        {"1\r\n[\r\na\r\n]\r\n2\r\n[\r\nb\r\n]\r\n1\r\n[\r\nc\r\n]",
         "texts/common.txt:9: the message id 1 is also in texts/common.txt:1"},
        {"1\r\n[\r\nAnd you are?\r\n2\r\n[\r\nJasper\r\n]", "texts/common.txt:2: this block runs on into the next one"},
        {"1\r\n[\r\none\r\ntw\0o\r\n]"s, "texts/common.txt:4: this line holds a NUL byte"},
        {"1\r\n[\r\nna\xefve\r\n]", "texts/common.txt:3: this line is not UTF-8"},
        {"1\r\n[\r\n\xed\xa0\x80\r\n]", "texts/common.txt:3: this line is not UTF-8"},
    };
    for (const auto& [table, error] : tables) {
        // The launch is wrapped in a lambda because the matcher has to make the call itself to
        // catch the exception.
        EXPECT_THAT([&] { launchWith(table); }, testing::ThrowsMessage<ContentError>(StartsWith(error)));
    }
}

TEST_F(Messages, APageIsMeasuredWithoutItsColourTags) {
    launchWithMessage("a [#ff0000]wide[#000000] line\nshort\n]\n[\nnext");
    const auto pages = drawer()->getMessageInfo(1);
    ASSERT_EQ(pages.size(), 2);
    // The width is that of the widest line, here the first, as if its two tags were not there.
    EXPECT_NEAR(pages[0].width, findComponent<SpriteText>("drawer")->widthOf("a wide line"), 0.01);
    // Two lines of size 20 with a spacing of 1.5 make 20 + 20 * 1.5 = 50; the single line of the
    // next page is 20.
    EXPECT_EQ(pages[0].height, 50);
    EXPECT_EQ(pages[0].line, TalkParam::eMessageWindowType::Line2);
    EXPECT_EQ(pages[1].height, 20);
}

TEST_F(Messages, ARevealStepsByCharactersAndWholeTags) {
    launchWithMessage("é\n[#ff0000]bc");
    const Task revealing = reveal(0.1f);
    // Starts with the empty text, so the loop records changes alone, however many frames a step
    // lasts.
    std::vector<std::string> steps{""};
    while (revealing.isRunning()) {
        player.waitFrames();
        if (shownOn("drawer") != steps.back()) {
            steps.push_back(shownOn("drawer"));
        }
    }
    // The two bytes of "é" appear together, and the line break comes in one step with the whole
    // tag, so no half tag is ever drawn.
    EXPECT_THAT(steps, ElementsAre("", "é", "é\n[#ff0000]", "é\n[#ff0000]b", "é\n[#ff0000]bc"));
    EXPECT_TRUE(findObject("send_icon"));
}

TEST_F(Messages, ATapCompletesThePageAndAnotherSendsIt) {
    launchWithMessage("a slow page");
    const Task revealing = reveal(5);
    drawer()->setSuspendUpdate(true);
    player.tapScreen();
    drawer()->setSuspendUpdate(false);
    // Far shorter than the step time of 5, so any text seen now could only come from the tap,
    // which must be lost and not merely delayed.
    player.wait(0.5);
    EXPECT_EQ(shownOn("drawer"), "") << "a tap during a suspension does not count";

    player.tapScreen();
    player.waitFrames(2);
    EXPECT_FALSE(revealing.isRunning());
    EXPECT_EQ(shownOn("drawer"), "a slow page");

    const Task sending = run(drawer()->waitSendIcon());
    // With the block lowered a tap is no longer sent to the drawer, so the task has to go on
    // waiting.
    BlockAllIcon::Instance()->block(false);
    player.tapScreen();
    player.wait(0.5);
    EXPECT_TRUE(sending.isRunning()) << "that tap did not land on the input block";
    BlockAllIcon::Instance()->block(true);
    player.tapScreen();
    player.waitFrames(2);
    EXPECT_FALSE(sending.isRunning());
}

TEST_F(Messages, AColourAnimationIsAwaitedUnlessItLoops) {
    launchWithMessage("glow", R"(
- {name: once, SpriteText: , ColorMessageDraw: {MessageID: 1, ColorParam: [{WaitTime: 0.5, To: [1, 0, 0]}]}}
- {name: loop, SpriteText: , ColorMessageDraw: {Loop: true, ColorParam: [{Time: 0.2}, {Time: 0.2}]}})");
    const Task once = runCommand({}, findComponent<ColorMessageDraw>("once"));
    const Task loop = runCommand({}, findComponent<ColorMessageDraw>("loop"));
    player.wait(0.4);
    // The looping command has already ended here, so commands after it are not held up by an
    // animation without an end.
    EXPECT_FALSE(loop.isRunning());
    EXPECT_FALSE(findComponent<SpriteText>("once")->isEnabled());

    // Removes the object while its colours are still cycling; the other animation must run on
    // undisturbed.
    findObject("loop")->destroy();
    player.wait(1);
    // 1.4 seconds have passed. The delay of 0.5 and the one second used when no Time is given end
    // at 1.5, so the task is over after the next 0.2.
    EXPECT_TRUE(once.isRunning());
    player.wait(0.2);
    EXPECT_FALSE(once.isRunning());
    EXPECT_EQ(shownOn("once"), "glow");
    EXPECT_NEAR(findComponent<SpriteText>("once")->color().g, 0, 0.01);
}

TEST_F(Messages, AFractionIsPaddedWithZerosOrBlanks) {
    launchWithMessage("", "- {name: count, SpriteText: , DrawNumberFraction: {CurrentNumerator: 3, Denominator: 10}}");
    const auto fraction = findComponent<DrawNumberFraction>();
    fraction->draw();
    // The pattern accepts any number of blanks, as long as there is at least one.
    EXPECT_THAT(shownOn("count"), testing::MatchesRegex(" +3/10"));
    fraction->UseZeroPading = true;
    // The flag takes effect at the next draw. The numerator is padded to the two digits of 10, and
    // this form also has blanks around the slash.
    fraction->draw();
    EXPECT_EQ(shownOn("count"), "03 / 10");
}

} // namespace
} // namespace casebook::test
