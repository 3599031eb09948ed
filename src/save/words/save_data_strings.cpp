/*
 * Builds store keys from a prefix and zero-padded numbers, with the slot last. The padding keeps
 * neighbouring numbers apart: without it, mystery 1 in slot 12 and mystery 11 in slot 2 would both
 * end in 112. Changing a width or the order would make existing saves unreadable under the new
 * keys.
 */
#include "save/words/save_data_strings.h"

#include "platform/base/format.h"

namespace casebook::SaveDataStrings {

std::string slotKey(std::string_view name, int slot) {
    // "SU" and slot 2 give "SU002".
    return platform::format("{}{:03}", name, slot);
}

std::string globalFlagKey(int word, int slot) {
    return platform::format("{}{:05}{:03}", GlobalFlagPrefixName, word, slot);
}

std::string MysteryKeys::of(std::string_view prefix) const {
    return platform::format("{}{:03}{:03}", prefix, id, slot);
}

std::string MysteryKeys::of(std::string_view prefix, int index) const {
    // "F", mystery 12, index 3 and slot 1 give "F01200003001".
    return platform::format("{}{:03}{:05}{:03}", prefix, id, index, slot);
}

std::string MysteryKeys::ofLookFlags(int markerParamID, int word) const {
    // The marker's id is not padded, but it stands between parts of fixed width: mystery 3, word
    // 1, marker 27 and slot 0 give "MLF0030000127000".
    return platform::format("{}{:03}{:05}{}{:03}", MarkerLookFlgPrefixName, id, word, markerParamID, slot);
}

std::string getSlotUseSaveKey(int slot) {
    return slotKey(SlotUsePrefixName, slot);
}

std::string getSelectMysteryIDString(int slot) {
    return slotKey(SelectMysteryIDString, slot);
}

std::string getSaveYearString(int slot) {
    return slotKey(SaveYearString, slot);
}

std::string getSaveMonthString(int slot) {
    return slotKey(SaveMonthString, slot);
}

std::string getSaveDayString(int slot) {
    return slotKey(SaveDayString, slot);
}

std::string getSaveHourString(int slot) {
    return slotKey(SaveHourString, slot);
}

std::string getSaveMinuteString(int slot) {
    return slotKey(SaveMinuteString, slot);
}

std::string getPlayTimeHourString(int slot) {
    return slotKey(SavePlayHourString, slot);
}

std::string getPlayTimeMinuteString(int slot) {
    return slotKey(SavePlayMinuteString, slot);
}

std::string getPlayTimeSecondString(int slot) {
    return slotKey(SavePlaySecondString, slot);
}

} // namespace casebook::SaveDataStrings
