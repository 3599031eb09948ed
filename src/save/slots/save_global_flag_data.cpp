/*
 * Connects a slot's flags to their keys in the store. Setters touch only the working words;
 * `updateFlagData` commits them and shows the save icon if the commit returns true.
 */
#include "save/slots/save_global_flag_data.h"

#include "save/save_icon.h"
#include "save/words/save_data_strings.h"

namespace casebook {
namespace {

SavedFlags::KeyOfWord keysOf(int slot) {
    // Captured by value, so the returned function does not depend on this call's `slot`.
    return [slot](int word) { return SaveDataStrings::globalFlagKey(word, slot); };
}

} // namespace

void SaveGlobalFlagData::load(int slot) {
    flags_.load(keysOf(slot));
}

void SaveGlobalFlagData::updateFlagData(int slot) {
    if (flags_.commit(keysOf(slot), "GlobalFlagUpdate!!!!")) {
        showSaveIcon();
    }
}

void SaveGlobalFlagData::resetData(int slot) {
    flags_.working.clear();
    updateFlagData(slot);
}

} // namespace casebook
