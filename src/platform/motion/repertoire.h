#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The clips or the tweens of one component by name, in the order they were written.
template <class Motion>
class Repertoire {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<const Motion> motion;
    };

    const std::vector<Entry>& entries() const { return entries_; }

    std::shared_ptr<const Motion> find(std::string_view name) const {
        const auto entry = std::ranges::find(entries_, name, &Entry::name);
        return entry == entries_.end() ? nullptr : entry->motion;
    }

    void add(std::string name, std::shared_ptr<const Motion> motion) {
        remove(name);
        entries_.push_back({std::move(name), std::move(motion)});
    }

    void remove(std::string_view name) {
        std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
    }

private:
    std::vector<Entry> entries_;
};

} // namespace platform
