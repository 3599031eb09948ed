/*
 * Does the bit arithmetic for packed save words. `BitField::mask` marks a field's bits, and
 * `PackedRecord` uses that mask to set, read and commit them.
 */
#include "save/words/bit_fields.h"

#include "platform/store/current_store.h"

#include <algorithm>
#include <cstdint>

namespace casebook {

int BitField::mask() const {
    if (first < 0 || first >= wordWidth) {
        return 0;
    }
    // In 64 bits, a width of 32 can be shifted without overflow. With `first` 30 and width 3, bit
    // 32 is lost in the cast and bits 30 and 31 remain.
    const std::uint64_t ones = (std::uint64_t{1} << std::clamp(width, 0, wordWidth)) - 1;
    return static_cast<int>(ones << first);
}

void PackedRecord::setData(int& flg, int val, int bit, int useBit) {
    const BitField field(bit, useBit);
    if (const int mask = field.mask()) {
        // Clears the field before filling it: rank 4 at bit 11 adds 8192 under the mask 14336.
        flg = (flg & ~mask) | ((std::max(val, 0) << field.first) & mask);
    }
}

int PackedRecord::getData(int flg, int bit, int useBit) {
    const BitField field(bit, useBit);
    // Unsigned, so that a flag in bit 31 reads as 1 and not as -1.
    const auto bits = static_cast<unsigned>(flg & field.mask());
    return bits != 0 ? static_cast<int>(bits >> field.first) : 0;
}

bool PackedRecord::updateBitmapData(int& dat, int& t_dat, std::string_view saveString, bool update_all_bitmap,
                                    int start_bit, int useBit) {
    if (dat == t_dat) {
        return false;
    }
    const int mask = update_all_bitmap ? ~0 : BitField(start_bit, useBit).mask();
    // Other changed bits stay pending in `t_dat`: from 0 and 9, committing bit 0 gives 1, and bit
    // 3 waits.
    dat = (dat & ~mask) | (t_dat & mask);
    platform::store().setInt(saveString, dat);
    return true;
}

} // namespace casebook
