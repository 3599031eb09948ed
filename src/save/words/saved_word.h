#pragma once

#include "save/words/bit_fields.h"

#include <string_view>

namespace casebook {

/// One word of the store, held twice: as the store has it, and as the game reads and changes it.
class SavedWord {
public:
    explicit SavedWord(int value = 0) : committed_(value), working_(value) {}

    int value() const { return working_; }
    void setValue(int value) { working_ = value; }
    int get(BitField field) const { return PackedRecord::getData(working_, field.first, field.width); }
    void set(BitField field, int value) { PackedRecord::setData(working_, value, field.first, field.width); }

    bool hasChanged() const { return working_ != committed_; }

    /// Reads both copies; a key that the store lacks gives `missing`.
    void load(std::string_view key, int missing = 0);
    /// Writes the word if it has changed, and returns whether it did.
    bool commit(std::string_view key);
    /// The same for one field: the word's other changes stay pending.
    bool commit(std::string_view key, BitField field);
    /// Sets both copies and writes the word, changed or not.
    void overwrite(std::string_view key, int value);

private:
    int committed_;
    int working_;
};

} // namespace casebook
