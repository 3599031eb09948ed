#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class StoreFile;

/// The store cannot be opened, or another copy of the game holds it.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using StoreValue = std::variant<int, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

/// The key-value store that holds the player's progress. Reads and writes work on memory; `commit` puts all that has
/// changed on the disk in one transaction, so a kill or a power cut leaves the state of some commit.
class Store {
public:
    /// Opens the store in `folder`, making both if need be, or throws `StoreError`. A damaged file is moved aside and
    /// reported, and a new one is begun. A store that cannot be written, its log included, is refused.
    Store(const std::filesystem::path& folder, std::function<void(std::string)> reportError);
    /// Waits for a write that goes on, and begins none: what is left belongs to a frame that never ended.
    ~Store();

    /// A key that is missing, or holds another type, gives `fallback`.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();
    /// Moves the file aside untouched, as a damaged one is, reports why, and goes on with an empty store; what was not
    /// committed is dropped. A store that holds nothing is only emptied. Throws `StoreError` when that fails, so that
    /// the only copy is never wiped.
    void startAfresh(std::string_view why);
    /// Where this run has put the store that it found, if it moved it aside: at opening or by `startAfresh`.
    const std::optional<std::filesystem::path>& keptCopy() const;

    /// Returns whether the disk is now up to date. After a failure the changes stay pending for the next call, and
    /// only the first failure of a series is reported. A write that `commitInBackground` began is waited for first.
    bool commit();
    /// Begins to write what has changed, in one transaction, on a thread of its own, and returns at once, so that a
    /// slow disk holds up nothing. While a write goes on, what changes waits for a later call. Each call first learns
    /// how the last write went, and reports a failure as `commit` does.
    void commitInBackground();
    /// Whether the last write that had something to write failed. What it could not write is still pending.
    bool isFailing() const { return failing_; }

    /// In ascending order.
    std::vector<std::string> keys() const;
    const StoreValues& values() const { return values_; }
    /// How many sets and deletes were asked for since opening, whether or not they changed anything.
    std::size_t writeCount() const { return writeCount_; }

private:
    /// A write on its own thread. The file is touched nowhere else until it has been finished.
    struct Writing {
        std::set<std::string> keys;
        std::future<std::optional<std::string>> failure;
    };

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, StoreValue value);
    /// Learns how a write on its own thread went, waiting for it if told to. False while it still goes on.
    bool finishWriting(bool wait);
    void fail(const std::string& why);

    std::function<void(std::string)> reportError_;
    std::unique_ptr<StoreFile> file_;
    StoreValues values_;
    std::set<std::string> changedKeys_;
    std::size_t writeCount_ = 0;
    bool failing_ = false;
    /// After `file_`, so that it goes first: a write that goes on is waited for.
    std::optional<Writing> writing_;
};

} // namespace platform
