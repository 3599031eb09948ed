/*
 * Keeps all values in memory and writes the changed keys to a file, either at once or on another
 * thread. Getters and setters touch the map and a set of changed keys, never the file. A
 * background write takes that set with it and gives it back if it fails. One such write runs at a
 * time, and commit() and startAfresh() wait for it before they use the file.
 */
#include "platform/store/store.h"

#include "platform/store/store_file.h"

#include <chrono>
#include <utility>

namespace platform {

Store::Store(const std::filesystem::path& folder, std::function<void(std::string)> reportError)
    : reportError_(std::move(reportError)), file_(std::make_unique<StoreFile>(folder)),
      values_(file_->open(reportError_)) {}

Store::~Store() = default;

template <class T>
T Store::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // A value of another type counts as missing: what setInt() stored gives getFloat() its
    // fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Store::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Store::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Store::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

bool Store::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void Store::set(std::string_view key, StoreValue value) {
    // Counts every call, even one that stores the same value again; changedKeys_ takes a key only
    // if its value differs.
    ++writeCount_;
    if (const auto found = values_.find(key); found == values_.end() || found->second != value) {
        changedKeys_.emplace(key);
        values_.insert_or_assign(std::string(key), std::move(value));
    }
}

void Store::setInt(std::string_view key, int value) {
    set(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Store::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Store::deleteKey(std::string_view key) {
    ++writeCount_;
    if (const auto found = values_.find(key); found != values_.end()) {
        // The key stays listed as changed but has no value any more, which is how a deletion
        // reaches the file.
        changedKeys_.emplace(key);
        values_.erase(found);
    }
}

void Store::deleteAll() {
    ++writeCount_;
    for (const auto& [key, value] : values_) {
        changedKeys_.insert(key);
    }
    values_.clear();
}

void Store::startAfresh(std::string_view why) {
    // A running write uses the same file and must end first. Keys it gives back on failure are
    // dropped below with the rest.
    finishWriting(true);
    file_->startAfresh(why, reportError_);
    values_.clear();
    changedKeys_.clear();
    failing_ = false;
}

const std::optional<std::filesystem::path>& Store::keptCopy() const {
    return file_->keptCopy();
}

bool Store::commit() {
    // Also takes back the keys of a failed background write, so that this commit writes them too.
    finishWriting(true);
    if (changedKeys_.empty()) {
        return true;
    }
    try {
        file_->write(changedKeys_, values_);
    } catch (const StoreError& error) {
        // changedKeys_ is left as it is, so the next commit tries the same keys again.
        fail(error.what());
        return false;
    }
    changedKeys_.clear();
    failing_ = false;
    return true;
}

void Store::commitInBackground() {
    // While the last write still runs, the changes stay in changedKeys_ for a later call.
    if (!finishWriting(false) || changedKeys_.empty()) {
        return;
    }
    // The values as they stand now: the game goes on changing them meanwhile.
    StoreValues batch;
    // A deleted key gets no value in the batch but remains in `keys`.
    for (const std::string& key : changedKeys_) {
        if (const auto found = values_.find(key); found != values_.end()) {
            batch.insert(*found);
        }
    }
    auto write = [file = file_.get(), keys = changedKeys_, batch = std::move(batch)]() -> std::optional<std::string> {
        try {
            file->write(keys, batch);
            return std::nullopt;
        } catch (const StoreError& error) {
            return error.what();
        }
    };
    // The set starts empty again, so changes made during the write are gathered apart from those
    // being written.
    writing_.emplace(std::exchange(changedKeys_, {}), std::async(std::launch::async, std::move(write)));
}

bool Store::finishWriting(bool wait) {
    if (!writing_) {
        return true;
    }
    if (!wait && writing_->failure.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    const std::optional<std::string> failure = writing_->failure.get();
    if (failure) {
        // Written again with the next changes, from the values as they will then be.
        changedKeys_.merge(writing_->keys);
        fail(*failure);
    } else {
        failing_ = false;
    }
    writing_.reset();
    return true;
}

void Store::fail(const std::string& why) {
    // Reports the first of a row of failures; a write that succeeds, or a fresh start, lets the
    // next one be reported.
    if (!std::exchange(failing_, true)) {
        reportError_(why);
    }
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace platform
