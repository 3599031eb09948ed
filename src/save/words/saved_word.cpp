/*
 * Keeps one stored integer as a committed and a working copy, and hands the pair to one
 * packed-record helper to commit either the whole word or a single field's bits.
 */
#include "save/words/saved_word.h"

#include "platform/store/current_store.h"

namespace casebook {

void SavedWord::load(std::string_view key, int missing) {
    committed_ = working_ = platform::store().getInt(key, missing);
}

bool SavedWord::commit(std::string_view key) {
    return PackedRecord::updateBitmapData(committed_, working_, key, true, 0, 0);
}

bool SavedWord::commit(std::string_view key, BitField field) {
    return PackedRecord::updateBitmapData(committed_, working_, key, false, field.first, field.width);
}

// Afterwards `hasChanged` is false: a change still pending is dropped.
void SavedWord::overwrite(std::string_view key, int value) {
    committed_ = working_ = value;
    platform::store().setInt(key, value);
}

} // namespace casebook
