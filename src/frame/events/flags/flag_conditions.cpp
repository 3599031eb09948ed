/*
 * Tests and sets flags, and joins them with owned cards into conditions and rules. The shared
 * templates leave the choice of storage to the isOn and set of the concrete parameter type: the
 * running case for one, the save slot for the other. All parts of a condition must hold together,
 * so one without parts holds.
 */
#include "frame/events/flags/flag_conditions.h"

#include "frame/log/debug.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_game_data.h"

#include <algorithm>

namespace casebook {
namespace {

constexpr int flagCount = SaveMysteryData::FlagCount;
// The range check in afterReading uses one count for both kinds of flag, so the two must stay
// equal.
static_assert(flagCount == SaveGlobalFlagData::FlagCount);

// Returns null after an error in the log when no case is running. The callers then treat flags as
// off and cards as not owned, and drop assignments.
std::shared_ptr<SaveMysteryData> runningCase() {
    auto mystery = currentMystery();
    if (!mystery) {
        Debug::LogError("A case's flag or card is used outside a case");
    }
    return mystery;
}

bool ownsCard(const std::string& name) {
    const auto mystery = runningCase();
    return mystery && mystery->ownsCard(name);
}

} // namespace

bool FlagParam::isOn(int id) {
    const auto mystery = runningCase();
    // Outside a case each flag reads as off, so a test for `12` fails there while `not 12` holds.
    return mystery && mystery->isFlagOn(id);
}

void FlagParam::set(int id, bool isOn) {
    if (const auto mystery = runningCase()) {
        mystery->setFlag(id, isOn);
    }
}

bool GlobalFlagParam::isOn(int id) {
    return currentGame().getGlobalFlag().isFlagOn(id);
}

void GlobalFlagParam::set(int id, bool isOn) {
    currentGame().getGlobalFlag().setFlag(id, isOn);
}

bool ownsAllCards(const std::vector<std::string>& names) {
    // An empty list holds without asking for the running case, so a global rule without cards can
    // be tested outside a case and logs no error.
    return std::ranges::all_of(names, ownsCard);
}

template <class Param>
void BasicFlagParam<Param>::describe(Fields& fields) {
    fields("FlagID", FlagID)("FlagOn", FlagOn);
}

template <class Param>
void BasicFlagParam<Param>::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    constexpr std::string_view negation = "not ";
    FlagOn = !node.asText().starts_with(negation);
    platform::Node id = node;
    // `12` is left whole and means on; `not 12` loses its first four characters, leaving `12` to
    // be read as the ID, and means off.
    id.text.erase(0, FlagOn ? 0 : negation.size());
    reader.read(FlagID, id);
}

template <class Param>
void BasicFlagParam<Param>::afterReading() const {
    // The count itself is already out of range, because IDs start at 0.
    if (FlagID < 0 || FlagID >= flagCount) {
        throw ContentError(format("there is no flag {}: flags run from 0 to {}", FlagID, flagCount - 1));
    }
}

template <class Param>
void BasicFlagParam<Param>::applyFlags(const std::vector<Param>& list) {
    // Entries are applied in order, so the last one wins if a flag is listed twice.
    std::ranges::for_each(list, &Param::applyFlag);
}

template <class Param>
void BasicFlagParam<Param>::DebugDraw(std::string_view title, const std::vector<Param>& list) {
    Debug::Log("{}", title);
    for (const Param& flag : list) {
        Debug::Log("{}FlagID = {} ON = {}", Param::scope, flag.FlagID, flag.FlagOn);
    }
}

template <class Param>
void BasicFlagChecker<Param>::describe(Fields& fields) {
    fields("CheckFlag", CheckFlag);
}

template <class Param>
void BasicFlagChecker<Param>::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    reader.read(CheckFlag, node);
}

template <class Param>
bool BasicFlagChecker<Param>::isApply(const std::vector<Param>& list) {
    return std::ranges::all_of(list, &Param::isApply);
}

template <class Param>
int BasicFlagChecker<Param>::getApplyNum(const std::vector<Param>& list) {
    return static_cast<int>(std::ranges::count_if(list, &Param::isApply));
}

void FlagCheck::describe(Fields& fields) {
    fields("Flags", Flags)("ApplyFlags", ApplyFlags)("OwningCardNames", OwningCardNames);
    fields("TouchObjectName", TouchObjectName)("IsOutPutConsole", IsOutPutConsole);
}

void FlagCheck::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    reader.read(Flags, node);
}

bool FlagCheck::isCheckFlags(std::string_view touchedName) const {
    if (IsOutPutConsole) {
        FlagParam::DebugDraw("isCheckFlags", Flags);
    }
    // A condition that names an object cannot hold when the caller passes no touched name, since
    // the default is empty.
    return ownsAllCards(OwningCardNames) && FlagChecker::isApply(Flags) &&
           (TouchObjectName.empty() || TouchObjectName == touchedName);
}

void FlagCheck::setApplyFlags() const {
    if (IsOutPutConsole) {
        FlagParam::DebugDraw("setApplyFlags", ApplyFlags);
    }
    FlagParam::applyFlags(ApplyFlags);
}

int FlagCheck::getRigheCnt() const {
    // Each part counts by itself: one of two cards and two of three flags give 3, against a
    // getFlagsCnt of 5. The touched object is in neither number, so equal counts do not prove that
    // isCheckFlags holds.
    return static_cast<int>(std::ranges::count_if(OwningCardNames, ownsCard)) + FlagChecker::getApplyNum(Flags);
}

template <class Param>
void BasicFlgConfig<Param>::describe(Fields& fields) {
    fields("StartCheckFlags", StartCheckFlags)("OwningCardNames", OwningCardNames);
    fields("EndApplyFlags", EndApplyFlags)("AutoEvent", AutoEvent);
}

template <class Param>
bool BasicFlgConfig<Param>::isCheckStartFlags() const {
    // This logs at each test, so a search through several rules writes one block for each rule up
    // to the match.
    Param::DebugDraw(format("isCheckStart{}Flags", Param::scope), StartCheckFlags);
    // Cards belong to the running case even for a global rule, so a global rule that lists cards
    // cannot hold outside a case.
    return ownsAllCards(OwningCardNames) && BasicFlagChecker<Param>::isApply(StartCheckFlags);
}

template <class Param>
void BasicFlgConfig<Param>::setEndApplyFlags() const {
    Param::DebugDraw(format("setEndApply{}Flags", Param::scope), EndApplyFlags);
    Param::applyFlags(EndApplyFlags);
}

// Other sources see only the declarations of the longer members, so a further parameter type has
// to be instantiated here too.
template struct BasicFlagParam<FlagParam>;
template struct BasicFlagParam<GlobalFlagParam>;
template class BasicFlagChecker<FlagParam>;
template class BasicFlagChecker<GlobalFlagParam>;
template struct BasicFlgConfig<FlagParam>;
template struct BasicFlgConfig<GlobalFlagParam>;

} // namespace casebook
