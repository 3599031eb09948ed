/*
 * Moves flag words between the store and two copies in memory: loading fills the working copy and
 * duplicates it, and committing compares the two word by word.
 */
#include "save/words/saved_flags.h"

#include "frame/log/debug.h"
#include "platform/store/current_store.h"

namespace casebook {

void SavedFlags::load(const KeyOfWord& keyOf) {
    for (int word = 0; word < working.wordCount(); ++word) {
        working.setByteValue(word, platform::store().getInt(keyOf(word)));
    }
    committed_ = working;
}

bool SavedFlags::commit(const KeyOfWord& keyOf, std::string_view note) {
    bool hasWritten = false;
    for (int word = 0; word < working.wordCount(); ++word) {
        if (const int value = working.getByteValue(word); value != committed_.getByteValue(word)) {
            Debug::Log("{}", note);
            // Bringing this copy level with the working one keeps the next commit from writing the
            // same change again.
            committed_.setByteValue(word, value);
            platform::store().setInt(keyOf(word), value);
            hasWritten = true;
        }
    }
    return hasWritten;
}

} // namespace casebook
