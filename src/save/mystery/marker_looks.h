#pragma once

#include "save/words/save_data_strings.h"
#include "save/words/saved_flags.h"

#include <vector>

namespace casebook {

/// Which markers of a crime scene the player has looked at: one set of flags for each marker-param id. The store
/// lists the ids in the order in which they were first committed.
class MarkerLooks {
public:
    static constexpr int wordsPerSet = 2;
    /// Further sets work until the mystery is left, but are not stored.
    static constexpr int mostStoredSets = 50;

    /// Set 0 always exists after `load` and `clear`.
    void load(SaveDataStrings::MysteryKeys keys);
    void commit();
    void clear();

    void create(int id);
    void appendIDs(std::vector<int>& ids) const;

    // A set that was never created is logged, reads false and takes nothing.
    void set(int id, int flag, bool on);
    bool isOn(int id, int flag) const;

private:
    struct Set {
        int id;
        SavedFlags flags{wordsPerSet};
    };

    bool has(int id) const;
    /// -1, with an error in the log, when there is none.
    int indexOf(int id) const;
    std::string listKey(int index) const;
    SavedFlags::KeyOfWord keysOf(const Set& set) const;
    void startWithSetZero();

    SaveDataStrings::MysteryKeys keys_;
    std::vector<Set> sets_;
    /// The store lists this many of the sets, from the first on.
    int listedCount_ = 0;
};

} // namespace casebook
