// Stores that the game wrote and that were damaged afterwards, or that it cannot write. What the game cannot use it
// keeps, and it tells the player in the window what has become of their progress.

#include "platform/store/current_store.h"
#include "play/endurance/stored_game.h"
#include "support/files_on_disk.h"

namespace casebook::test {
namespace {

namespace fs = std::filesystem;
using platform::StoreError;
using testing::HasSubstr;

using StoreTrouble = StoredGame;

TEST_F(StoreTrouble, ALogThatCannotBeWrittenStopsTheGameBeforePlayBegins) {
    player.reachSpot();
    const Files cut = filesIn(options.saveFolder);
    ASSERT_TRUE(cut.contains("save.db-wal"));
    engine.reset();
    putBack(options.saveFolder, cut);
    const fs::path log = options.saveFolder / "save.db-wal";
    if (!setImmutable(log, true)) {
        GTEST_SKIP() << "This file system cannot make a file immutable.";
    }
    EXPECT_THAT([this] { player.launch(); },
                testing::ThrowsMessage<StoreError>(HasSubstr("its log save.db-wal cannot be written")));
    ASSERT_TRUE(setImmutable(log, false));
    EXPECT_EQ(filesIn(options.saveFolder), cut);

    player.launch();
    player.continueCase(0);
    player.readUntilFreeInSpot();
}

TEST_F(StoreTrouble, TheStoreFitsInAFolderOf64KBWhileBothCasesAreSolved) {
    std::uintmax_t largest = 0;
    player.afterEachFrame = [&] {
        std::uintmax_t bytes = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(options.saveFolder)) {
            bytes += entry.file_size();
        }
        largest = std::max(largest, bytes);
    };
    Walkthrough(player, 1).solve();
    player.afterEachFrame = {};
    EXPECT_LE(largest, 48U << 10);
    RecordProperty("largest folder", std::to_string(largest));
}

} // namespace
} // namespace casebook::test
