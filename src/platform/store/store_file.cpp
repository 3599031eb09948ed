/*
 * Reads and writes a table of keys and values in an SQLite file, inside a folder held by a lock.
 * `open` must come first: through `load`, preceded by `create` when there is no usable file, it
 * sets up the connection in `database_` on which `write` and `startAfresh` work. SQLite failures
 * travel inside as `SqlError`, whose code decides whether the file is moved aside or left where it
 * is, and the public methods turn them into `StoreError`.
 */
#include "platform/store/store_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace platform {
namespace {

namespace fs = std::filesystem;

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // Takes the code and message of the connection's latest call, so it must be built before
    // another call is made on it.
    explicit SqlError(sqlite3* database) : SqlError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    /// The statements are fixed, so a plain SQL error means that the table is not the one we made.
    bool meansDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR; }

private:
    int code_;
};

// Owns one prepared statement. It must be gone before its connection is closed, as `sqlite3_close`
// refuses while a statement is left.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    // Binds the values from left to right, starting at parameter 1, and steps to the end, dropping
    // rows. `put.run("gold", 5)` binds "gold" to the first `?` and 5 to the second.
    template <class... Values>
    void run(const Values&... values) {
        [[maybe_unused]] int index = 0;
        (check(bind(++index, values)), ...);
        while (nextRow()) {
        }
        // Without the reset, the next `run` could not bind new values.
        sqlite3_reset(statement_);
    }

    bool nextRow() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw SqlError(database_);
        }
        return result == SQLITE_ROW;
    }

    // Copies the bytes, since SQLite's pointer holds only until the statement moves on. The
    // explicit length keeps zero bytes within the text.
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(statement_, column)) : std::string();
    }

    StoreValue value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN(); // how SQLite keeps a NaN
            default: return text(column);
        }
    }

private:
    int bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
    int bind(int index, const std::string& value) {
        // SQLITE_STATIC makes no copy: the string must outlive the stepping, which it does because
        // `run` binds and steps within one call.
        return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    void check(int result) const {
        if (result != SQLITE_OK) {
            throw SqlError(database_);
        }
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* database, const char* sql) {
    Statement(database, sql).run();
}

void checkIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.nextRow() || check.text(0) != "ok") {
        throw SqlError(SQLITE_CORRUPT, "its contents are inconsistent");
    }
}

StoreValues readAll(sqlite3* database) {
    StoreValues values;
    for (Statement rows(database, "SELECT key, value FROM entries"); rows.nextRow();) {
        values.emplace(rows.text(0), rows.value(1));
    }
    return values;
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    // `+=` appends without a separator: "save.db" and "-wal" give "save.db-wal", the name SQLite
    // uses for the log.
    return path += suffix;
}

fs::path logOf(const fs::path& database) {
    return withSuffix(database, "-wal");
}

StoreError cannotOpen(const fs::path& path, std::string_view reason) {
    return StoreError(fmt::format("{}: cannot open the save data: {}", path.string(), reason));
}

/// SQLite reads through a log that it cannot write, and then fails at every commit.
void checkLogIsWritable(const fs::path& database) {
    const fs::path log = logOf(database);
    // `symlink_status` does not follow links, so a link to nothing still counts as there and is
    // put to the test below.
    if (!fs::exists(fs::symlink_status(log))) {
        return;
    }
    const int descriptor = ::open(log.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // This code does not mean damage, so `open` passes the failure on and leaves the file in
        // place.
        throw SqlError(SQLITE_READONLY,
                       fmt::format("its log {} cannot be written: {}", log.filename().string(), std::strerror(errno)));
    }
    close(descriptor);
}

} // namespace

StoreFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        // A failure to make the folder comes first in the message, being the likelier cause; it
        // matters only if the folder cannot be opened.
        throw cannotOpen(folder, error ? error.message() : std::strerror(errno));
    }
    // LOCK_NB makes this fail at once where it would otherwise wait for the other holder to end.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        // The destructor does not run when a constructor throws, so the descriptor is closed here,
        // after `errno` was saved from being overwritten.
        close(descriptor_);
        throw cannotOpen(folder,
                         reason == EWOULDBLOCK ? "it is in use by another copy of the game" : std::strerror(reason));
    }
}

StoreFile::FolderLock::~FolderLock() {
    close(descriptor_);
}

void StoreFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// `lock_` is declared before `database_`, so the folder is claimed before any file is touched and
// released after the connection has closed. The absolute path survives a change of working
// directory.
StoreFile::StoreFile(const fs::path& folder) : lock_(folder), path_(fs::absolute(folder) / "save.db") {}

StoreValues StoreFile::open(const std::function<void(std::string)>& reportDamage) try {
    // A log without its database also goes to `load`, which reports it as damage, so it is kept
    // and not lost to a new database.
    if (fs::exists(fs::symlink_status(path_)) || fs::exists(logOf(path_))) {
        try {
            return load();
        } catch (const SqlError& error) {
            if (!error.meansDamage()) {
                throw;
            }
            // `moveAside` runs while the message is built, so the report goes out only after the
            // move has succeeded.
            reportDamage(fmt::format("{}: the save data is damaged ({}); it is kept as {} and a new one is begun",
                                     path_.string(), error.what(), moveAside().filename().string()));
        }
    }
    create();
    return load();
} catch (const std::runtime_error& error) {
    throw cannotOpen(path_, error.what());
}

// With keys {"a", "b"} and values holding only "a", this puts "a" and deletes "b". Statements are
// finalized before the handler rolls back.
void StoreFile::write(const std::set<std::string>& keys, const StoreValues& values) try {
    // IMMEDIATE takes the write lock now, so a lock that cannot be had fails before any entry is
    // changed.
    execute(database_.get(), "BEGIN IMMEDIATE");
    Statement put(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    Statement erase(database_.get(), "DELETE FROM entries WHERE key = ?");
    for (const std::string& key : keys) {
        if (const auto found = values.find(key); found != values.end()) {
            std::visit([&](const auto& value) { put.run(key, value); }, found->second);
        } else {
            erase.run(key);
        }
    }
    execute(database_.get(), "COMMIT");
} catch (const SqlError& error) {
    // Some failures have rolled back already; this then fails harmlessly.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw StoreError(fmt::format("{}: cannot write the save data: {}", path_.string(), error.what()));
}

// Needs the connection that `open` left. On an empty table it returns without moving or reporting
// anything.
void StoreFile::startAfresh(std::string_view why, const std::function<void(std::string)>& report) try {
    if (!holdsAnything()) {
        return;
    }
    // Closing would fold the log into the file, which is to stay as it was.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    report(fmt::format("{}: {}; it is kept as {} and a new one is begun", path_.string(), why,
                       moveAside().filename().string()));
    create();
    load();
} catch (const std::runtime_error& error) {
    throw StoreError(fmt::format("{}: cannot set the save data aside: {}", path_.string(), error.what()));
}

void StoreFile::connect(const fs::path& path, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    // SQLite can hand back a connection even when opening failed, so it is owned before the result
    // is checked, and gets closed either way.
    database_.reset(database);
    if (result != SQLITE_OK) {
        throw SqlError(database);
    }
    // SQLite falls back to reading when a file cannot be written, and still reports success, so
    // this has to be asked.
    if (sqlite3_db_readonly(database, "main") != 0) {
        throw SqlError(SQLITE_READONLY, "the file is read-only");
    }
    // Closing would fold the log into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set before the log is first used, this keeps the log's index in memory, so there is no
    // shared-memory file beside the database.
    execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    execute(database, "PRAGMA synchronous = FULL");
}

// The file gets its name only once it is whole, so one that is empty or lacks the table is known to be damaged.
void StoreFile::create() {
    const fs::path draft = withSuffix(path_, ".new");
    fs::remove(draft);
    connect(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // `value` has no declared type, so SQLite converts nothing: the string "7" stays text and the
    // float 2 does not come back as an int.
    execute(database_.get(), "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // Closed before the rename, so that no connection is left on the draft's old name.
    database_.reset();
    fs::rename(draft, path_);
}

// The order matters: the file is checked and read before the switch to WAL writes to it, and
// folding the log at closing is allowed only once all else has succeeded.
StoreValues StoreFile::load() {
    // SQLite would take either for a new database, and delete its log.
    if (!fs::exists(fs::symlink_status(path_)) || fs::file_size(path_) == 0) {
        throw SqlError(SQLITE_CORRUPT, "the file is empty or gone");
    }
    checkLogIsWritable(path_);
    connect(path_, SQLITE_OPEN_READWRITE);
    checkIntegrity(database_.get());
    StoreValues values = readAll(database_.get());
    execute(database_.get(), "PRAGMA journal_mode = WAL");
    // The log is folded into the file every few pages, and cut back after, so that it cannot fill a small disk.
    execute(database_.get(), "PRAGMA wal_autocheckpoint = 4");
    execute(database_.get(), "PRAGMA journal_size_limit = 16384");
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

bool StoreFile::holdsAnything() {
    // The temporary statement is finalized before this returns, so `moveAside` can close the
    // connection.
    return Statement(database_.get(), "SELECT 1 FROM entries LIMIT 1").nextRow();
}

fs::path StoreFile::moveAside() {
    database_.reset();
    fs::path aside;
    // Takes the first number whose file and log names are both free: if ".damaged-1" exists, or
    // only its log does, ".damaged-2" is tried.
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(logOf(aside)); ++number) {
        aside = withSuffix(path_, fmt::format(".damaged-{}", number));
    }
    // The log takes the same new stem, so SQLite still finds it beside the copy. Either of the two
    // may be missing.
    for (const char* suffix : {"", "-wal"}) {
        if (fs::exists(withSuffix(path_, suffix))) {
            fs::rename(withSuffix(path_, suffix), withSuffix(aside, suffix));
        }
    }
    keptCopy_ = aside;
    return aside;
}

} // namespace platform
