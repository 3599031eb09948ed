/*
 * Holds the game's content to two promises: what ships loads and plays without complaint, and a
 * slip in it is reported with its file and line. The first tests read the scene files and play
 * both cases on the shipped content. The others work on a copy, where a mistake is written into a
 * file before the game or the scene loader reads it, and the resulting exception or warning is
 * compared with the expected text. A mistake stays in the copy unless errorWith made it.
 */
#include "platform/scenes/scene_loader.h"
#include "platform/scenes/scene_reader.h"
#include "play/endurance/stored_game.h"

#include <algorithm>
#include <fstream>

namespace casebook::test {
namespace {

using namespace std::string_literals;
using platform::Severity;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using ShippedContent = StoredGame;

// The loop walks the folder and not the loader's list, so a scene file that the list lacks, or a
// listed scene without a file, shows as a difference in the count. A scene that throws fails its
// own expectation and the loop goes on, so one run names each bad file.
TEST_F(ShippedContent, EverySceneIsReadWithoutAnError) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.contentFolder / "scenes")) {
        if (entry.is_regular_file()) {
            const std::string name = entry.path().lexically_relative(options.contentFolder);
            EXPECT_NO_THROW(platform::readScene(platform::ContentFile::named(name)));
            ++count;
        }
    }
    EXPECT_EQ(count, std::ssize(platform::scenes().names()));
}

// Each known question is entered as a mistake, so the playthrough also passes through the replies
// to wrong answers. The reports are taken after both cases, so a complaint from either one fails
// the test.
TEST_F(ShippedContent, APlaythroughWithEveryMissLogsNothingAmiss) {
    for (const int caseID : {0, 1}) {
        Walkthrough walkthrough(player, caseID);
        for (const KnownQuestion& question : knownQuestions()) {
            walkthrough.mistakes.emplace(question.text);
        }
        // Stops the walkthrough at the board to visit three menu screens, then lets the same
        // walkthrough carry on to the end.
        walkthrough.playUntil("the board shows", [this] { return player.canTap("back_to_spot"); });
        for (const char* screen : {"info", "outline", "option"}) {
            player.chooseFromMenu(screen);
            player.tap("back_to_case");
        }
        walkthrough.solve();
    }
    EXPECT_THAT(takeReports(Severity::Error), IsEmpty());
    EXPECT_THAT(takeReports(Severity::Warning), IsEmpty());
    // A missing talk is only mentioned. An outcome without a talk asks for the empty code.
    EXPECT_THAT(takeReports(Severity::Info), Not(Contains(testing::MatchesRegex("Not Set Event Param .+"))));
}

/// One mistake in a file of the content: `wrong` in place of the first `right`, or the whole file when `right` is
/// empty.
struct Mistake {
    std::string file;
    std::string right;
    std::string wrong;
};

/// A development build on a copy of the shipped content, in which a test makes its mistakes.
class CopiedContent : public BasicPlayTest<Detective> {
protected:
    // The relaunch comes last, so that the game it starts finds the copied files and the
    // development setting in place.
    void SetUp() override {
        std::filesystem::copy(CASEBOOK_SOURCE_DIR "/content", options.contentFolder,
                              std::filesystem::copy_options::recursive);
        options.machine.isDevelopmentBuild = true;
        relaunch();
    }

    // Binary mode keeps the bytes as they are. The mistakes search for "\r\n", which a text stream
    // may turn into "\n" on some platforms.
    std::string read(const std::string& file) const {
        std::ifstream stream(options.contentFolder / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// The line of the file, counted from 1, on which `text` first stands.
    std::string lineOf(const std::string& file, std::string_view text) const {
        const std::string content = read(file);
        const size_t place = content.find(text);
        EXPECT_NE(place, std::string::npos) << file << " has no " << text;
        // The line number is the count of line feeds before the text, plus one: text on the first
        // line has none before it and gives ":1".
        return file + ":" + std::to_string(std::count(content.begin(), content.begin() + place, '\n') + 1);
    }

    /// Gives the file as it was before.
    std::string make(const Mistake& mistake) const {
        const std::string before = read(mistake.file);
        std::string after = mistake.wrong;
        if (!mistake.right.empty()) {
            const size_t place = before.find(mistake.right);
            EXPECT_NE(place, std::string::npos) << mistake.file << " has no " << mistake.right;
            // Works on a copy, since replace changes its string in place and the caller needs the
            // old text to put back. If `right` is not found, replace throws and the file is not
            // written.
            after = std::string(before).replace(place, mistake.right.size(), mistake.wrong);
        }
        folder.write(options.contentFolder / mistake.file, after);
        return before;
    }

    /// The error that reading the scene gives with the mistake made, or an empty text.
    std::string errorWith(const Mistake& mistake, std::string_view scene) {
        const std::string before = make(mistake);
        // Loaded assets are let go first, so that the draft reads the changed file and not what an
        // earlier call has left in memory.
        platform::releaseUnusedAssets();
        std::string error;
        try {
            platform::scenes().draft(scene);
        } catch (const ContentError& fault) {
            error = fault.what();
        }
        // The rows of a table of mistakes share one copy of the content. Without this, the next
        // scene would fail on the previous mistake.
        folder.write(options.contentFolder / mistake.file, before);
        return error;
    }
};

TEST_F(CopiedContent, EachMistakeInAMessageTableOrATalkScriptIsAnErrorWithItsFileAndLine) {
    const std::string table = "texts/case001/prologue.txt";
    const std::string talks = "texts/case001/prologue_talks.txt";
    const std::string opening = "\nev001_opening\n[\n101010_|_9_|_0_|_0_|_6_|_-1_|_-1_|_-1_|_-1_|_0_|_-1_|_1.0\n]\n";
    // Plain strings must match the whole message, the other matchers only its start or end. The
    // `s` after the literal with the NUL byte is needed, since a plain literal would be cut off at
    // that byte.
    const std::pair<Mistake, testing::Matcher<std::string>> mistakes[] = {
        {{table, "", ""}, table + ":1: this message table holds no message"},
        {{"texts/case001/spot.txt", "\r\n]\r\n", "\r\n]\r\n101010\r\n[\r\nAgain\r\n]\r\n"},
         AllOf(StartsWith("texts/case001/spot.txt:"), EndsWith("the message id 101010 is also in " + table + ":2"))},
        {{table, "currants", "curr\0nts"s}, table + ":12: this line holds a NUL byte"},
        {{table, "currants", "curr\xffnts"}, table + ":12: this line is not UTF-8"},
        {{table, "constable with you?\r\n]\r\n", "constable with you?\r\n"},
         StartsWith(table + ":3: this block runs on into the next one")},
        {{talks, "", ""}, talks + ":1: this talk script holds no talk"},
        {{talks, "EventFormat", ""}, talks + ":1: a talk script begins with a line \"EventFormat\""},
        {{talks, "ev001_opening", "ev001_open\xc0ing"}, talks + ":3: this line is not UTF-8"},
        {{"texts/case001/spot_talks.txt", "EventFormat\n", "EventFormat\n" + opening},
         "texts/case001/spot_talks.txt:3: the talk ev001_opening is also in " + talks + ":3"},
        {{talks, "101020_|_2_|_1_|", "101020_|_2_|_-3_|"}, StartsWith(talks + ":8: there is no pose -3")},
    };
    for (const auto& [mistake, error] : mistakes) {
        EXPECT_THAT(errorWith(mistake, "m001_setting_GBR"), error) << mistake.wrong;
    }
    // The control: the table is replaced with its own text and must load. This shows that the
    // errors above came from the mistakes, and that each was undone.
    EXPECT_EQ(errorWith({table, "", read(table)}, "m001_setting_GBR"), "") << "the copy as it was";
}

TEST_F(CopiedContent, AnEmptySceneThatTheGameChangesToStopsIt) {
    // With both texts empty the file is emptied. This must happen before the launch, and what make
    // returns is dropped because nothing is put back.
    make({"scenes/front/title_GBR.yaml", "", ""});
    player.launch();
    EXPECT_THAT([this] { player.reachTitle(); },
                testing::ThrowsMessage<ContentError>(StartsWith("scenes/front/title_GBR.yaml:1: no root object")));
}

TEST_F(CopiedContent, AnEmptySceneOfTheStateThatACaseBeginsInStopsIt) {
    const std::string prologue = "scenes/case/common/main_prolougue_top_GBR.yaml";
    make({prologue, "", ""});
    player.launch();
    EXPECT_THAT([this] { player.startCase(0); },
                testing::ThrowsMessage<ContentError>(StartsWith(prologue + ":1: no root object \"main_prolougue\"")));
}

TEST_F(CopiedContent, WhatACaseNamesAndNoFileOfItHoldsIsWarnedOfByFileAndLine) {
    const std::string spot = "scenes/case/case001/m001_spot_GBR.yaml";
    const std::string talks = "texts/case001/prologue_talks.txt";
    // The lines are looked up before the mistakes are made, because the searched text is gone
    // afterwards. The numbers stay right, since each replacement keeps within its line.
    const std::string clock = lineOf(spot, "talk: clock, sets");
    const std::string message = lineOf(spot, "MessageID: 8101");
    const std::string talker = lineOf(talks, "101020_|_2_|");
    const std::string line = lineOf(talks, "101030_|_1_|");
    for (const Mistake& mistake :
         {Mistake{spot, "talk: clock, sets", "talk: clokc, sets"}, Mistake{spot, "MessageID: 8101", "MessageID: 8109"},
          Mistake{talks, "101020_|_2_|", "101020_|_12_|"}, Mistake{talks, "101030_|_1_|", "101035_|_1_|"}}) {
        // Two mistakes go into each file. make reads the file anew each time, so the second is
        // added to the first, and one start of the case meets all four.
        make(mistake);
    }
    player.launch();
    player.startCase(0);
    // Further warnings are allowed. The talk name in the message has the prefix of the case:
    // "clokc" in the scene is reported as ev001_clokc.
    EXPECT_THAT(takeReports(Severity::Warning),
                testing::IsSupersetOf({
                    clock + ": the talk ev001_clokc is in no script of case 001",
                    message + ": the message 8109 is in no table of case 001",
                    talker + ": talker 12 is in none of the talker scenes that case 001 loads",
                    line + ": the message 101035 is in no table of case 001",
                }));
}

} // namespace
} // namespace casebook::test
