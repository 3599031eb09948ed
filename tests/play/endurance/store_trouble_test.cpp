// Stores that the game wrote and that were damaged afterwards, or that it cannot write. What the game cannot use it
// keeps, and it tells the player in the window what has become of their progress.

#include "platform/store/current_store.h"
#include "play/endurance/stored_game.h"
#include "save/save_data_mediator.h"
#include "support/files_on_disk.h"
#include "ui/windows/end_window.h"

namespace casebook::test {
namespace {

namespace fs = std::filesystem;
using platform::Store;
using platform::StoreError;
using testing::HasSubstr;

/// How SQLite writes the row of "ver" = 1: the sizes of the row's header, of a text of three bytes and of the number
/// 1, which takes no bytes of its own, and then the text.
constexpr std::string_view versionRow("\x03\x13\x09ver", 6);

class StoreTrouble : public StoredGame {
protected:
    const fs::path file = options.saveFolder / "save.db";
    const fs::path keptCopy = options.saveFolder / "save.db.damaged-1";

    /// A player in the first slot who has begun the first case and roams its spot. The game is then closed in good
    /// order, which folds the store's log into its file.
    void saveProgressAndClose() {
        player.reachSpot();
        engine->close();
        engine.reset();
    }

    /// Taps through the notice that comes before anything else.
    void readOfTheKeptCopy(std::string_view shot) {
        player.waitForText("Your notebooks could not be read");
        player.wait(1);
        EXPECT_FALSE(player.reads("How to play"));
        player.shot(shot);
        player.tapScreen();
        player.waitForText("save.db.damaged-1");
        EXPECT_TRUE(player.reads(options.saveFolder.filename().string()));
        player.wait(1);
        player.shot(format("{}_where", shot));
        player.tapScreen();
    }

    /// Taking one runs no frame, so the store cannot tell that the disk had room for it.
    void shot(std::string_view name) {
        const bool wasFull = fullDisk.has_value();
        fullDisk.reset();
        player.shot(name);
        if (wasFull) {
            fullDisk.emplace();
        }
    }

    /// Taps through the notice of failing saves, which comes once the game waits for the player.
    void readThatSavingFails(std::string_view shotName = {}) {
        int number = 0;
        for (const char* page : {"Your notebooks cannot be written to", "lost if you quit"}) {
            player.waitForText(page);
            EXPECT_TRUE(platform::store().isFailing());
            player.wait(1);
            if (!shotName.empty()) {
                shot(format("{}_{}", shotName, ++number));
            }
            player.tapScreen();
        }
    }

    std::optional<FullDisk> fullDisk;
};

struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
};

/// Rewrites the store as the game would, with one value changed.
std::function<void(const fs::path&)> withVersion(std::optional<platform::StoreValue> version) {
    return [version](const fs::path& file) {
        Store store(file.parent_path(), [](const std::string& error) { ADD_FAILURE() << error; });
        if (!version) {
            store.deleteKey("ver");
        } else if (const auto* text = std::get_if<std::string>(&*version)) {
            store.setString("ver", *text);
        } else {
            store.setInt("ver", std::get<int>(*version));
        }
        store.commit();
    };
}

/// Changes one byte of the row of the version in the file itself.
std::function<void(const fs::path&)> flipInVersionRow(std::size_t offset, char bit) {
    return [offset, bit](const fs::path& file) {
        std::string bytes = bytesOf(file);
        const std::size_t row = bytes.find(versionRow);
        ASSERT_NE(row, std::string::npos);
        bytes[row + offset] ^= bit;
        writeBytes(file, bytes);
    };
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedStore : public StoreTrouble, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsKeptUntouchedAndThePlayerIsToldWhere) {
    saveProgressAndClose();
    GetParam().apply(file);
    const std::string damaged = bytesOf(file);

    player.launch();
    readOfTheKeptCopy(format("kept_store_{}", GetParam().name));
    player.reachTitle();
    EXPECT_EQ(bytesOf(keptCopy), damaged);

    player.restart();
    player.reachTitle();
    EXPECT_FALSE(player.reads("could not be read"));
    EXPECT_FALSE(fs::exists(options.saveFolder / "save.db.damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedStore,
    testing::Values(Damage{"AnotherVersion", withVersion(2)}, Damage{"NoVersion", withVersion(std::nullopt)},
                    Damage{"VersionAsText", withVersion("1")}, Damage{"VersionFlippedToZero", flipInVersionRow(2, 1)},
                    Damage{"VersionKeyFlipped", flipInVersionRow(4, 2)},
                    Damage{"LastByteOfVersionCut",
                           [](const fs::path& file) {
                               std::string bytes = bytesOf(file);
                               ASSERT_TRUE(bytes.ends_with(versionRow)) << bytes.size() - bytes.find(versionRow);
                               bytes.pop_back();
                               writeBytes(file, bytes);
                           }},
                    Damage{"SecondHalfOverwritten",
                           [](const fs::path& file) {
                               std::string bytes = bytesOf(file);
                               std::fill(bytes.begin() + std::ssize(bytes) / 2, bytes.end(), '\xAA');
                               writeBytes(file, bytes);
                           }}),
    [](const auto& damage) { return damage.param.name; });

TEST_F(StoreTrouble, TheOldProgressCanBeTakenUpFromTheKeptCopy) {
    saveProgressAndClose();
    withVersion(0)(file);
    player.launch();
    readOfTheKeptCopy("kept_store");
    player.reachTitle();
    engine->close();
    engine.reset();

    fs::rename(keptCopy, file);
    withVersion(1)(file);
    player.launch();
    player.continueCase(0);
    player.readUntilFreeInSpot();
}

TEST_F(StoreTrouble, TheNoticeAtLaunchWaitsForAQuitWindowThatOpenedFirst) {
    saveProgressAndClose();
    withVersion(0)(file);
    player.launch();
    player.waitUntil("the quit window can open",
                     [] { return EndWindow::isInstance() && EndWindow::Instance()->isStarted(); });
    ASSERT_FALSE(player.reads("could not be read"));
    player.pressKey(platform::Key::Back);
    player.waitForText("Quit the game?");
    player.tap("quit_window/no");
    readOfTheKeptCopy("kept_store_after_quit_window");
    player.reachTitle();
}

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

TEST_F(StoreTrouble, SavingThatKeepsFailingIsToldAndSoIsAQuitThatWouldLoseIt) {
    player.reachSpot();
    player.goToPoint("point_window");
    fullDisk.emplace();
    player.collect("obj001_evi_001_1");
    readThatSavingFails("saving_fails");
    player.waitFor("overview_button");
    player.pressKey(platform::Key::Back);
    player.waitForText("Your latest progress is not saved");
    shot("quit_losing_progress");
    player.tap("quit_window/no");

    fullDisk.reset();
    player.wait(1);
    EXPECT_FALSE(platform::store().isFailing());
    player.pressKey(platform::Key::Back);
    player.waitForText("Quit the game?");
    player.tap("quit_window/no");

    fullDisk.emplace();
    player.collect("obj001_evi_002");
    readThatSavingFails();
    player.pressKey(platform::Key::Back);
    player.tap("quit_window/yes");
    EXPECT_TRUE(player.hasQuit());
    EXPECT_THAT([this] { engine->close(); }, testing::ThrowsMessage<StoreError>(HasSubstr("latest progress is lost")));
}

TEST_F(StoreTrouble, AWriteThatTheNextFrameMendsSaysNothing) {
    player.reachSpot();
    fullDisk.emplace();
    SaveDataMediator::Instance()->getSystemData().saveBGMVolume(0.5f);
    player.waitFrames(1);
    ASSERT_TRUE(platform::store().isFailing());
    fullDisk.reset();
    player.wait(5);
    EXPECT_FALSE(player.reads("cannot be written"));
    player.pressKey(platform::Key::Back);
    player.waitForText("Quit the game?");
    EXPECT_FALSE(player.reads("not saved"));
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
