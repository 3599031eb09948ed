#include "platform/scenes/scene_loader.h"
#include "platform/scenes/scene_reader.h"
#include "play/endurance/stored_game.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using ShippedContent = StoredGame;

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

TEST_F(ShippedContent, APlaythroughWithEveryMissLogsNothingAmiss) {
    for (const int caseID : {0, 1}) {
        Walkthrough walkthrough(player, caseID);
        for (const KnownQuestion& question : knownQuestions()) {
            walkthrough.mistakes.emplace(question.text);
        }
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

} // namespace
} // namespace casebook::test
