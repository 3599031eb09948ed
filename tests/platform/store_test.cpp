/*
 * Exercises the store against a real folder, with full disks, damaged or unwritable files, and
 * processes killed in the middle of their work. Most tests save something, let the Store go out of
 * scope, then open the folder again and read what was kept. The scopes matter, because a folder
 * open in one Store is refused to another. Reports gather in the fixture's vector, where tests
 * check their number as well as their text.
 */
#include "platform/store/store.h"
#include "support/files_on_disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;
using casebook::test::bytesOf;
using casebook::test::Files;
using casebook::test::filesIn;
using casebook::test::FullDisk;
using casebook::test::putBack;
using casebook::test::setImmutable;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class KeyValueStore : public testing::Test {
protected:
    ~KeyValueStore() override { fs::remove_all(folder); }

    Store open() {
        return {folder, [this](std::string report) { reports.push_back(std::move(report)); }};
    }

    void saveProgress() {
        Store store = open();
        store.setInt("progress", 7);
        store.commit();
    }

    // The process id keeps test processes that run side by side out of each other's folder. file
    // is built from folder, so it has to be declared after it.
    const fs::path folder = fs::temp_directory_path() / ("casebook-store-" + std::to_string(getpid()));
    const fs::path file = folder / "save.db";
    std::vector<std::string> reports;
};

TEST_F(KeyValueStore, KeepsCommittedValuesWithTheirTypes) {
    // The length is given because the text holds a NUL, where a plain literal would end: 26
    // characters, the NUL and a byte that is not valid UTF-8 make 28. The quote would break an SQL
    // statement put together by hand.
    const std::string odd("'); DROP TABLE entries; --\0\xff", 28);
    {
        Store store = open();
        store.setInt("word", INT32_MIN);
        store.setFloat("whole", 2);
        store.setFloat("nan", NAN);
        store.setString("digits", "007");
        store.setString("empty", "");
        store.setString(odd, odd);
        store.commit();
        store.setInt("uncommitted", 1);
    }
    const Store store = open();
    EXPECT_EQ(store.getInt("word"), INT32_MIN);
    EXPECT_EQ(store.getFloat("whole"), 2);
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    EXPECT_EQ(store.getString("digits"), "007");
    EXPECT_EQ(store.getString("empty", "missing"), "");
    EXPECT_EQ(store.getString(odd), odd);
    // A value of another type counts as missing, even if its text would read as a number.
    EXPECT_EQ(store.getInt("digits", -1), -1);
    EXPECT_FALSE(store.hasKey("uncommitted"));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(KeyValueStore, DeletesTakeEffectInOrderWithSets) {
    saveProgress();
    {
        Store store = open();
        store.setInt("before", 1);
        store.deleteAll();
        store.setInt("after", 2);
        store.setInt("dropped", 3);
        store.commit();
        // The first commit has already saved this key, so the second has to take it out of the
        // file again.
        store.deleteKey("dropped");
        store.commit();
    }
    EXPECT_THAT(open().keys(), ElementsAre("after"));
}

TEST_F(KeyValueStore, LeavesTheDiskAloneWhenNothingChanged) {
    saveProgress();
    Store store = open();
    store.setInt("progress", 7);
    store.deleteKey("never set");
    // A write would fail from here on, so a true result shows that an equal value and an absent
    // key left nothing to write.
    const FullDisk fullDisk;
    EXPECT_TRUE(store.commit());
}

TEST_F(KeyValueStore, ReportsAFailedWriteOnceAndRetriesIt) {
    saveProgress();
    {
        Store store = open();
        store.setInt("progress", 8);
        {
            const FullDisk fullDisk;
            EXPECT_FALSE(store.commit());
            // The repeated failure adds no report. The 8 stays readable and pending, so the later
            // commit writes it without another setInt.
            EXPECT_FALSE(store.commit());
        }
        EXPECT_EQ(store.getInt("progress"), 8);
        EXPECT_TRUE(store.commit());
    }
    EXPECT_THAT(reports, ElementsAre(HasSubstr("save.db: cannot write")));
    EXPECT_EQ(open().getInt("progress"), 8);
}

TEST_F(KeyValueStore, WritesInTheBackgroundRetryAFailureAndAreWaitedForAtTheEnd) {
    saveProgress();
    // A background failure or success shows up some time after the request. This polls for up to
    // 5000 tries of at least a millisecond, asking for another write after each wait, and returns
    // false if the wanted state did not come.
    const auto untilFailing = [](Store& store, bool failing) {
        for (int tries = 0; tries < 5000 && store.isFailing() != failing; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            store.commitInBackground();
        }
        return store.isFailing() == failing;
    };
    {
        Store store = open();
        store.setInt("progress", 8);
        {
            const FullDisk fullDisk;
            store.commitInBackground();
            store.setInt("progress", 9);
            ASSERT_TRUE(untilFailing(store, true));
        }
        store.setString("note", "late");
        ASSERT_TRUE(untilFailing(store, false));
        EXPECT_TRUE(store.commit());
        store.setInt("progress", 10);
        // No commit() follows, so 10 is kept only because the destructor waits for this write.
        store.commitInBackground();
    }
    EXPECT_THAT(reports, ElementsAre(HasSubstr("save.db: cannot write")));
    const Store store = open();
    EXPECT_EQ(store.getInt("progress"), 10);
    EXPECT_EQ(store.getString("note"), "late");
}

TEST_F(KeyValueStore, MovesEachDamagedFileAsideUntouched) {
    saveProgress();
    const std::string sound = bytesOf(file);
    const std::string firstHalf = sound.substr(0, sound.size() / 2);
    int number = 0;
    for (const std::string& damaged :
         {std::string(500, 'x'), std::string(), firstHalf, firstHalf + std::string(firstHalf.size(), '\xAA')}) {
        // The round is counted inside the macro's argument. Copies from earlier rounds stay in the
        // folder, so the store's own numbering goes from 1 to 4 in step with it.
        SCOPED_TRACE(++number);
        std::ofstream(file, std::ios::binary) << damaged;
        reports.clear();
        saveProgress();
        const std::string aside = "save.db.damaged-" + std::to_string(number);
        EXPECT_THAT(reports, ElementsAre(HasSubstr(aside)));
        EXPECT_TRUE(fs::exists(folder / aside));
        EXPECT_EQ(bytesOf(folder / aside), damaged);
        EXPECT_EQ(open().getInt("progress"), 7);
    }
}

TEST_F(KeyValueStore, RefusesASecondCopyWhileTheFirstIsOpen) {
    {
        const Store first = open();
        EXPECT_THAT([&] { open(); }, ThrowsMessage<StoreError>(HasSubstr("in use")));
    }
    EXPECT_NO_THROW(open());
}

TEST_F(KeyValueStore, AFileWithoutPermissionIsAnErrorAndStaysInPlace) {
    saveProgress();
    fs::permissions(folder, fs::perms::all);
    const uid_t user = geteuid();
    const uid_t nobody = 65534;
    // Root passes permission checks, so a root run takes on another user for the attempt, while an
    // ordinary user stays the file's owner. The read-only case therefore sets both the owner's and
    // the others' bit, so that it means the same in either run.
    for (const fs::perms permissions : {fs::perms::none, fs::perms::owner_read | fs::perms::others_read}) {
        fs::permissions(file, permissions);
        ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);
        EXPECT_THAT([&] { open(); }, ThrowsMessage<StoreError>(HasSubstr("save.db: cannot open")));
        ASSERT_EQ(seteuid(user), 0);
    }
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(open().getInt("progress"), 7);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(KeyValueStore, ALogThatCannotBeWrittenIsAnErrorAndStaysInPlace) {
    Files killed;
    {
        Store store = open();
        store.setInt("progress", 7);
        store.commit();
        // Taken while the store is open, this is what a killed process would leave, with a log
        // beside the file. Closing may change the files, so they are put back afterwards.
        killed = filesIn(folder);
    }
    putBack(folder, killed);
    ASSERT_THAT(killed, testing::Contains(testing::Key("save.db-wal")));
    const fs::path log = folder / "save.db-wal";
    const auto expectRefusal = [&] {
        EXPECT_THAT([&] { open(); }, ThrowsMessage<StoreError>(HasSubstr("save.db: cannot open the save data: its log "
                                                                         "save.db-wal cannot be written")));
    };

    fs::permissions(folder, fs::perms::all);
    fs::permissions(file, fs::perms::all);
    fs::permissions(log, fs::perms::owner_read | fs::perms::others_read);
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    expectRefusal();
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(log, fs::perms::owner_all);

    // The immutable flag stops root too. Where it cannot be set the case is skipped, and where it
    // was set it has to come off again, or the folder could not be removed.
    if (setImmutable(log, true)) {
        expectRefusal();
        ASSERT_TRUE(setImmutable(log, false));
    }
    EXPECT_EQ(filesIn(folder), killed);
    EXPECT_EQ(open().getInt("progress"), 7);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(KeyValueStore, StartingAfreshKeepsTheOldFileUntouchedBesideTheNewOne) {
    open().startAfresh("there is nothing to keep");
    EXPECT_FALSE(fs::exists(folder / "save.db.damaged-1"));
    EXPECT_THAT(reports, IsEmpty());

    saveProgress();
    {
        Store store = open();
        const Files found = filesIn(folder);
        store.setInt("uncommitted", 1);
        store.startAfresh("it is of another version");
        EXPECT_THAT(store.keys(), IsEmpty());
        EXPECT_EQ(store.keptCopy(), folder / "save.db.damaged-1");
        EXPECT_THAT(reports, ElementsAre(HasSubstr("save.db: it is of another version; it is kept as "
                                                   "save.db.damaged-1 and a new one is begun")));
        for (const auto& [name, bytes] : found) {
            // The first 7 characters are the name save.db, so save.db-wal is looked for as
            // save.db.damaged-1-wal.
            EXPECT_EQ(bytesOf(folder / std::string(name).replace(0, 7, "save.db.damaged-1")), bytes) << name;
        }
        store.setInt("begun", 1);
        store.commit();
    }
    EXPECT_THAT(open().keys(), ElementsAre("begun"));

    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    // The log belongs to its file by name, so the two are renamed alike to make the copy open as a
    // store of its own. There may be no log to move.
    for (const char* log : {"", "-wal"}) {
        if (fs::exists(folder / ("save.db.damaged-1" + std::string(log)))) {
            fs::rename(folder / ("save.db.damaged-1" + std::string(log)), elsewhere / ("save.db" + std::string(log)));
        }
    }
    const Store kept(elsewhere, {});
    EXPECT_THAT(kept.keys(), ElementsAre("progress"));
}

TEST_F(KeyValueStore, FoldsItsLogIntoTheFileAsItGoes) {
    Store store = open();
    std::uintmax_t largestLog = 0;
    for (int frame = 0; frame < 500; ++frame) {
        for (int key = 0; key < 20; ++key) {
            // Keys wrap at 400: frame 1 writes key7 to key26, and frame 60 starts at 420 % 400,
            // with key20. Old entries are thus replaced again and again, while the log has to stay
            // within 40 * 1024 = 40960 bytes.
            store.setString("key" + std::to_string((frame * 7 + key) % 400), std::string(frame % 30, 'x'));
        }
        ASSERT_TRUE(store.commit());
        largestLog = std::max(largestLog, fs::file_size(folder / "save.db-wal"));
    }
    EXPECT_LE(largestLog, 40U << 10);
    RecordProperty("largest log", std::to_string(largestLog));
}

/// Each frame replaces every key, and spans several pages of the file.
void writeFrame(Store& store, int frame) {
    // The deletion and the nine sets go into one commit, so a reader finds either this frame or
    // the one before. Frame 3, for instance, has keys 24 to 31, filled with 'd'.
    store.deleteAll();
    store.setInt("frame", frame);
    for (int index = 0; index < 8; ++index) {
        store.setString(std::to_string(frame * 8 + index), std::string(2000, static_cast<char>('a' + frame % 26)));
    }
}

/// Starts a process that writes frame after frame. With `awaitsCommit` this returns once it has committed one.
pid_t startWriter(const fs::path& folder, bool awaitsCommit) {
    int committed[2];
    EXPECT_EQ(pipe(committed), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The loop has no end condition: the child is killed, or exits with 1 if the store reports
        // something. After the first commit the loop's step closes the pipe's writing end;
        // std::exchange makes later rounds close -1, which fails without effect.
        for (Store store(folder, [](const std::string&) { _exit(1); });; close(std::exchange(committed[1], -1))) {
            writeFrame(store, store.getInt("frame") + 1);
            store.commit();
        }
    }
    // The parent's own writing end has to be closed first, or read() would go on waiting. No byte
    // is sent: read() returns 0 once the child's end is closed too.
    close(committed[1]);
    if (char nothing; awaitsCommit) {
        EXPECT_EQ(read(committed[0], &nothing, 1), 0);
    }
    close(committed[0]);
    return child;
}

TEST_F(KeyValueStore, ReopensAtTheEndOfSomeFrameAfterAKill) {
    std::mt19937 random(1);
    int lastFrame = 0;
    for (int round = 0; round < 60; ++round) {
        // Some kills come while the store is being opened; the others among its commits, however slow the disk is.
        const bool awaitsCommit = round % 3 != 0;
        const pid_t child = startWriter(folder, awaitsCommit);
        ASSERT_GT(child, 0);
        usleep(static_cast<useconds_t>(random() % (awaitsCommit ? 30'000 : 5'000)));
        kill(child, SIGKILL);
        int status = 0;
        // The process has to be gone before the store is opened here, since it holds the folder. A
        // child that exited by itself after a report fails the check below.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const Store store = open();
        const int frame = store.getInt("frame");
        // awaitsCommit counts as 0 or 1: after frame 12, a round that saw a commit must find at
        // least 13. With no frame saved yet the number reads as 0 and there are no keys; otherwise
        // there are the number and 8 strings.
        ASSERT_GE(frame, lastFrame + awaitsCommit);
        ASSERT_EQ(store.keys().size(), frame == 0 ? 0U : 9U);
        for (int index = 0; frame > 0 && index < 8; ++index) {
            ASSERT_EQ(store.getString(std::to_string(frame * 8 + index)),
                      std::string(2000, static_cast<char>('a' + frame % 26)));
        }
        lastFrame = frame;
    }
    EXPECT_THAT(reports, IsEmpty());
}

} // namespace
} // namespace platform
