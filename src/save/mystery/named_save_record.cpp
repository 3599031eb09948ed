/*
 * Ties one save word to a key made of the object's name and the slot. Loading fixes the slot and
 * lets the derived class unpack the word into its fields; commit writes the word back.
 */
#include "save/mystery/named_save_record.h"

#include "frame/log/debug.h"
#include "save/words/save_data_strings.h"

namespace casebook {

void NamedSaveRecord::describe(Fields& fields) {
    fields("Name", Name);
}

void NamedSaveRecord::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    reader.read(Name, node);
}

void NamedSaveRecord::load(int slot) {
    slot_ = slot;
    word_.load(getSaveKey(), clearedWord_);
    update();
}

Routine NamedSaveRecord::clearSaveData() {
    word_.overwrite(getSaveKey(), clearedWord_);
    update();
    co_return;
}

std::string NamedSaveRecord::getSaveKey() const {
    // The slot is -1 until load has run. The key is still built, so load must come before anything
    // that writes.
    if (slot_ == -1) {
        Debug::LogWarning("Slot Not Set");
    }
    return SaveDataStrings::slotKey(Name, slot_);
}

bool NamedSaveRecord::commit() {
    if (!word_.hasChanged()) {
        // Leaving here spares building and logging a key when there is nothing to write.
        return false;
    }
    const std::string key = getSaveKey();
    Debug::Log("SaveDataUpdate : {}", key);
    return word_.commit(key);
}

} // namespace casebook
