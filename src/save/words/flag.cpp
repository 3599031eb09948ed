/*
 * Stores numbered flags 32 to a word: id 37 is bit 5 of word 1. Access by id goes through
 * `checkID` first, so an invalid id never indexes the vector.
 */
#include "save/words/flag.h"

#include "frame/log/debug.h"
#include "save/words/bit_fields.h"

#include <algorithm>

namespace casebook {

void Flag::set(int flag_id, bool on) {
    if (checkID(flag_id)) {
        PackedRecord::setDataFlg(flags_[getByteIndex(flag_id)], flag_id % BitNum, on);
    }
}

bool Flag::isFlagOn(int flag_id) const {
    return checkID(flag_id) && PackedRecord::getDataFlg(flags_[getByteIndex(flag_id)], flag_id % BitNum);
}

bool Flag::isAnyOn() const {
    // Compared with 0 and not by sign, since bit 31 makes a word negative.
    return std::ranges::any_of(flags_, [](int word) { return word != 0; });
}

void Flag::clear() {
    std::ranges::fill(flags_, 0);
}

bool Flag::checkID(int flag_id) const {
    // The sign needs its own test, because -5 / 32 is 0 and would pass as word 0. With 16 words,
    // 511 is the last valid id.
    const bool isValid = flag_id >= 0 && getByteIndex(flag_id) < wordCount();
    if (!isValid) {
        Debug::LogError("Invalid Flag ID : {}", flag_id);
    }
    return isValid;
}

} // namespace casebook
