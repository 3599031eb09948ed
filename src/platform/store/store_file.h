#pragma once

#include "platform/store/store.h"

struct sqlite3;

namespace platform {

/// The SQLite database behind a `Store`. Every failure is a `StoreError` that names the file.
class StoreFile {
public:
    /// Claims `folder` for as long as this lives. The system drops the claim of a process that is killed.
    explicit StoreFile(const std::filesystem::path& folder);

    /// Returns all that is stored. A damaged file is moved aside and reported.
    StoreValues open(const std::function<void(std::string)>& reportDamage);
    /// Brings `keys` in line with `values`, all or none of them; a key without a value is deleted.
    void write(const std::set<std::string>& keys, const StoreValues& values);
    /// Moves a file that holds anything aside untouched, reports why, and begins a new one.
    void startAfresh(std::string_view why, const std::function<void(std::string)>& report);
    /// Where the file went that was moved aside.
    const std::optional<std::filesystem::path>& keptCopy() const { return keptCopy_; }

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor_;
    };

    struct Close {
        void operator()(sqlite3* database) const;
    };

    void connect(const std::filesystem::path& path, int flags);
    void create();
    StoreValues load();
    bool holdsAnything();
    std::filesystem::path moveAside();

    FolderLock lock_;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> keptCopy_;
    std::unique_ptr<sqlite3, Close> database_;
};

} // namespace platform
