/*
 * Holds one set of look flags per marker-param id and keeps it in the store in two parts: a list
 * of ids by position, and flag words keyed by id. Loading reads the list first, since the ids lead
 * to the flags. Changes stay in memory until commit, except that clear writes at once.
 */
#include "save/mystery/marker_looks.h"

#include "frame/log/debug.h"
#include "platform/store/current_store.h"

#include <algorithm>

namespace casebook {

using platform::store;

void MarkerLooks::load(SaveDataStrings::MysteryKeys keys) {
    keys_ = keys;
    sets_.clear();
    for (int index = 0; index < mostStoredSets; ++index) {
        // A position without a key is skipped and the search goes on to the last one.
        if (const std::string key = listKey(index); store().hasKey(key)) {
            Set& set = sets_.emplace_back(Set{store().getInt(key)});
            set.flags.load(keysOf(set));
        }
    }
    startWithSetZero();
}

void MarkerLooks::commit() {
    const int storedCount = std::min<int>(std::ssize(sets_), mostStoredSets);
    // Only sets added since the last commit are listed. With 3 listed and 5 in memory, positions 3
    // and 4 are written. From the 51st set on, neither id nor flags reach the store.
    for (; listedCount_ < storedCount; ++listedCount_) {
        store().setInt(listKey(listedCount_), sets_[listedCount_].id);
        Debug::Log("MarkerParamIDUpdate!! : {}", sets_[listedCount_].id);
    }
    for (int index = 0; index < storedCount; ++index) {
        sets_[index].flags.commit(keysOf(sets_[index]), "MarkerFlagUpdate!!!!");
    }
}

void MarkerLooks::clear() {
    for (int index = 0; index < mostStoredSets; ++index) {
        if (const std::string key = listKey(index); store().hasKey(key)) {
            store().deleteKey(key);
        }
    }
    // The flag words are found through the ids, so they are blanked before sets_ is emptied.
    for (Set& set : sets_) {
        set.flags.working.clear();
        set.flags.commit(keysOf(set), "MarkerFlagUpdate!!!!");
    }
    sets_.clear();
    startWithSetZero();
}

void MarkerLooks::create(int id) {
    if (has(id)) {
        return;
    }
    sets_.push_back({id});
    Debug::Log("Create Marker Key : {}", id);
    // The set is kept in memory even past the limit, so its flags still work during play.
    if (std::ssize(sets_) > mostStoredSets) {
        Debug::LogError("Over Marker Key Num, Not Saved : {}", id);
    }
}

void MarkerLooks::appendIDs(std::vector<int>& ids) const {
    for (const Set& set : sets_) {
        ids.push_back(set.id);
    }
}

void MarkerLooks::set(int id, int flag, bool on) {
    if (const int index = indexOf(id); index >= 0) {
        sets_[index].flags.working.set(flag, on);
    }
}

bool MarkerLooks::isOn(int id, int flag) const {
    const int index = indexOf(id);
    return index >= 0 && sets_[index].flags.working.isFlagOn(flag);
}

bool MarkerLooks::has(int id) const {
    return std::ranges::find(sets_, id, &Set::id) != sets_.end();
}

int MarkerLooks::indexOf(int id) const {
    const auto found = std::ranges::find(sets_, id, &Set::id);
    if (found == sets_.end()) {
        Debug::LogError("Invalid Marker Key : {}", id);
        return -1;
    }
    return int(found - sets_.begin());
}

std::string MarkerLooks::listKey(int index) const {
    return keys_.of(SaveDataStrings::MarkerParamIDPrefixName, index);
}

SavedFlags::KeyOfWord MarkerLooks::keysOf(const Set& set) const {
    // The id is copied, so the function does not depend on the Set, which may move when sets_
    // grows. It does need this object to stay alive.
    return [this, id = set.id](int word) { return keys_.ofLookFlags(id, word); };
}

void MarkerLooks::startWithSetZero() {
    // Counted before set 0 is created, so that commit sees a new set 0 as unlisted and writes its
    // id. If it was loaded, create does nothing.
    listedCount_ = int(sets_.size());
    create(0);
    commit();
}

} // namespace casebook
