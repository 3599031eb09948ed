/*
 * Defines the names under which values are stored and the functions that complete them with
 * numbers. Some names serve as whole keys, while others are prefixes for a slot, a flag word or a
 * mystery. The save classes ask for a key at each load or write, so both sides agree as long as
 * they use the same function.
 */
#pragma once

#include <string>
#include <string_view>

/// Every key of the store. Players' saves depend on each character; docs/saves.md has the whole table.
namespace casebook::SaveDataStrings {

constexpr std::string_view verName = "ver";
constexpr std::string_view Initialized = "Initialized";
constexpr std::string_view ReleaseVersion = "RV";
// This name and the two volume names are used as they stand, without a slot number, so all slots
// share their values.
constexpr std::string_view FinishFirstBoot = "FFB";
constexpr std::string_view BGMVoluemString = "BGMVolume";
constexpr std::string_view SEVolumeString = "SEVolume";

// The names from here to `SavePlaySecondString` are completed by `slotKey`, through the getters
// below.
constexpr std::string_view SlotUsePrefixName = "SU";
constexpr std::string_view SelectMysteryIDString = "LastSelectMystery";
constexpr std::string_view SaveYearString = "Year";
constexpr std::string_view SaveMonthString = "Month";
constexpr std::string_view SaveDayString = "Day";
constexpr std::string_view SaveHourString = "Hour";
constexpr std::string_view SaveMinuteString = "Minute";
constexpr std::string_view SavePlayHourString = "PHour";
constexpr std::string_view SavePlayMinuteString = "PMinute";
constexpr std::string_view SavePlaySecondString = "PSecond";
constexpr std::string_view GlobalFlagPrefixName = "GF";

// One prefix may begin another, as "MD" does "MDE": a digit follows the prefix, so "MD012001" and
// "MDE012001" stay distinct.
constexpr std::string_view MysteryEnvDataPrefixName = "MDE";
constexpr std::string_view FlagPrefixName = "F";
constexpr std::string_view AnsFlagPrefixName = "AF";
constexpr std::string_view MysteryDataPrefixName = "MD";
constexpr std::string_view Evaluation1MysteryDataPrefixName = "EMD1";
constexpr std::string_view Evaluation2MysteryDataPrefixName = "EMD2";
constexpr std::string_view LastMarkerParamIDPrefixName = "LMPID";
constexpr std::string_view MarkerParamIDPrefixName = "MPID";
constexpr std::string_view MarkerLookFlgPrefixName = "MLF";

std::string slotKey(std::string_view name, int slot);
std::string globalFlagKey(int word, int slot);

/// Builds the keys of one mystery in one slot.
struct MysteryKeys {
    // For a value that a mystery has once per slot; the overload with `index` is for values that
    // come in numbered series.
    std::string of(std::string_view prefix) const;
    std::string of(std::string_view prefix, int index) const;
    std::string ofLookFlags(int markerParamID, int word) const;

    // `SaveMysteryEnvData` fills these as `{id, slot}`, so their order matters: swapped, both
    // would still compile and yield the wrong keys. Until then -1 marks them as unset.
    int id = -1;
    int slot = -1;
};

std::string getSlotUseSaveKey(int slot);
std::string getSelectMysteryIDString(int slot);
std::string getSaveYearString(int slot);
std::string getSaveMonthString(int slot);
std::string getSaveDayString(int slot);
std::string getSaveHourString(int slot);
std::string getSaveMinuteString(int slot);
std::string getPlayTimeHourString(int slot);
std::string getPlayTimeMinuteString(int slot);
std::string getPlayTimeSecondString(int slot);

} // namespace casebook::SaveDataStrings
