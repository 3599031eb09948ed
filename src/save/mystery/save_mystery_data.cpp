// Loading, clearing and committing the record. The fields of its three words are in save_mystery_fields.cpp.

#include "save/mystery/save_mystery_data.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "save/save_icon.h"

#include <algorithm>

namespace casebook {

using namespace SaveDataStrings;

namespace {

// Loads the records and indexes them by name. The index points into the vector, so records must
// not be added or removed while it is in use. If two share a name, both are loaded but the name
// leads to the first.
template <class Record>
platform::TextMap<Record*> loadByName(std::vector<Record>& records, int slot) {
    platform::TextMap<Record*> index;
    for (Record& record : records) {
        record.load(slot);
        index.emplace(record.Name, &record);
    }
    return index;
}

// The pointer returned leads to one record but shares ownership of the whole SaveMysteryData, so
// the record cannot vanish while a caller holds it. The owner must itself be held by a shared_ptr,
// or shared_from_this throws. An unknown name gives null.
template <class Record>
std::shared_ptr<Record> lookUp(const platform::TextMap<Record*>& index, std::string_view name, SaveMysteryData& owner) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : std::shared_ptr<Record>(owner.shared_from_this(), found->second);
}

} // namespace

Routine SaveMysteryData::initSaveData(int id, int slot) {
    // Set before anything is loaded, because the keys below are built from it.
    keys_ = {id, slot};
    flags_.load(keysOf(FlagPrefixName));
    missFlags_.load(keysOf(AnsFlagPrefixName));
    markerParamID_.load(keys_.of(LastMarkerParamIDPrefixName));
    markerLooks_.load(keys_);

    state_.load(getMysteryDataSaveString());
    Debug::Log("InitData");
    evaluation1_.load(getEvaluation1MysteryDataSaveString());
    evaluation2_.load(getEvaluation2MysteryDataSaveString());
    // Needs the three words above to be loaded, since the plain fields are taken from them.
    updateLocalData();

    cardDic_ = loadByName(Cards, slot);
    questionDic_ = loadByName(Questions, slot);
    // Raised last, when the cards and questions can also be found by name.
    bEndSetup = true;
    co_return;
}

Routine SaveMysteryData::initData() {
    setMarkerParamID(0);
    // This empties only the working copies, which reach the store with the next flag commit. The
    // marker looks and the cards, by contrast, are written as they are cleared.
    flags_.working.clear();
    missFlags_.working.clear();
    markerLooks_.clear();
    for (size_t card = 0; card < Cards.size(); ++card) {
        co_await run(Cards[card].clearSaveData());
    }
    for (size_t question = 0; question < Questions.size(); ++question) {
        co_await run(Questions[question].clearSaveData());
    }
}

Routine SaveMysteryData::resetSaveData() {
    co_await run(initData());
    // Only now, so that a record cleared by half stays dirty and is restarted again after a kill.
    state_.setValue(0);
    // These calls change working words only; updateAllData then writes them, together with the
    // flags that initData emptied, and updateLocalData brings the plain fields into line.
    evaluation1_.setValue(0);
    evaluation2_.setValue(0);
    updateAllData();
    updateLocalData();
}

std::shared_ptr<SaveCardData> SaveMysteryData::getCardData(std::string_view name) {
    // An unknown card is logged as an error, whereas getQuestionData returns null without a word,
    // so callers of either must check the result.
    auto card = lookUp(cardDic_, name, *this);
    if (!card) {
        Debug::LogError("Invalid Card : {}", name);
    }
    return card;
}

std::shared_ptr<SaveQuestionData> SaveMysteryData::getQuestionData(std::string_view name) {
    return lookUp(questionDic_, name, *this);
}

bool SaveMysteryData::ownsCard(std::string_view name) {
    // A card that does not exist counts as not owned, though the lookup logs it.
    const auto card = getCardData(name);
    return card && card->isOwning();
}

int SaveMysteryData::getOwningCard() const {
    // Counts the fields in memory, so a card just given is included before it has been committed.
    return int(std::ranges::count_if(Cards, &SaveCardData::isOwning));
}

void SaveMysteryData::updateAllData() {
    updateFlagData();
    updateCardData();
    updateQuestionData();
    updateMysteryData(eBit::All);
    updateEvaluationData1(eEvaluationBit1::All);
    updateEvaluationData2(eEvaluationBit2::All);
    updateMissFlagData();
    updateMarkerFlagData();
    updateLastMarkerParamIDData();
}

void SaveMysteryData::updateFlagData() {
    // The icon appears only if a flag word was really written, so calling this with nothing
    // changed shows the player nothing.
    if (flags_.commit(keysOf(FlagPrefixName), "FlagUpdate!!!!")) {
        showSaveIcon();
    }
}

void SaveMysteryData::updateMissFlagData() {
    // Unlike the flags above, these are stored without the save icon, as are the evaluation words
    // and the marker data.
    missFlags_.commit(keysOf(AnsFlagPrefixName), "MissFlagUpdate!!!!");
}

void SaveMysteryData::updateCardData() {
    std::ranges::for_each(Cards, &SaveCardData::updateSaveData);
}

void SaveMysteryData::updateQuestionData() {
    std::ranges::for_each(Questions, &SaveQuestionData::updateSaveData);
}

void SaveMysteryData::updateMysteryData(eBit apply_bit, int useBit) {
    // The commit is given one field, which starts at apply_bit and is useBit wide. A caller that
    // changed several fields must commit each of them or pass All.
    if (state_.commit(getMysteryDataSaveString(), BitField(apply_bit, useBit))) {
        showSaveIcon();
        Debug::Log("MysteryDataUpdate");
    }
}

void SaveMysteryData::updateEvaluationData1(eEvaluationBit1 apply_bit, int useBit) {
    if (evaluation1_.commit(getEvaluation1MysteryDataSaveString(), BitField(apply_bit, useBit))) {
        Debug::Log("Evaluation1DataUpdate");
    }
}

void SaveMysteryData::updateEvaluationData2(eEvaluationBit2 apply_bit, int useBit) {
    if (evaluation2_.commit(getEvaluation2MysteryDataSaveString(), BitField(apply_bit, useBit))) {
        Debug::Log("Evaluation2DataUpdate");
    }
}

void SaveMysteryData::updateLastMarkerParamIDData() {
    if (markerParamID_.commit(keys_.of(LastMarkerParamIDPrefixName))) {
        Debug::Log("LastMarkerParamIDUpdate!!!!");
    }
}

std::string SaveMysteryData::getMysteryDataSaveString() const {
    return keys_.of(MysteryDataPrefixName);
}

std::string SaveMysteryData::getEvaluation1MysteryDataSaveString() const {
    return keys_.of(Evaluation1MysteryDataPrefixName);
}

std::string SaveMysteryData::getEvaluation2MysteryDataSaveString() const {
    return keys_.of(Evaluation2MysteryDataPrefixName);
}

std::string SaveMysteryData::getAnsFlagSaveString(int idx) const {
    // The same key that keysOf gives for word idx of the miss flags.
    return keys_.of(AnsFlagPrefixName, idx);
}

std::string SaveMysteryData::getMarkerParamIDSaveString(int idx) const {
    // Here idx is a position in the stored list of sets, not a marker-param id; MarkerLooks builds
    // its list keys in the same way.
    return keys_.of(MarkerParamIDPrefixName, idx);
}

std::string SaveMysteryData::getMarkerLookFlgSaveString(int markerID, int idx) const {
    // Takes the marker-param id itself, and idx picks one of the words of that set.
    return keys_.ofLookFlags(markerID, idx);
}

SavedFlags::KeyOfWord SaveMysteryData::keysOf(std::string_view prefix) const {
    // Holds this object and a view of the prefix, so both must outlive the function; the callers
    // pass constants from SaveDataStrings. The key is built at the time of the call, from keys_ as
    // it then stands.
    return [this, prefix](int word) { return keys_.of(prefix, word); };
}

} // namespace casebook
