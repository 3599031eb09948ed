#pragma once

#include <string_view>

namespace casebook {

/// A run of bits in a save word. Bit 0 is the least significant.
struct BitField {
    static constexpr int wordWidth = 32;

    /// `first` is a number, or an enumerator of the word's layout. `All`, one past the last bit, names the whole word.
    template <class Bit>
    constexpr explicit BitField(Bit first, int width = 1) : first(static_cast<int>(first)), width(width) {
        if (this->first == wordWidth) {
            this->first = 0;
            this->width = wordWidth;
        }
    }

    /// Bits that would lie outside the word are left out.
    int mask() const;

    int first;
    int width;
};

/// The rules by which every record packs its values into words.
struct PackedRecord {
    static constexpr int DefaultUseBit = 1;

    /// Bits of `val` beyond the field are dropped, and a negative value leaves 0.
    static void setData(int& flg, int val, int bit, int useBit);
    static int getData(int flg, int bit, int useBit);
    static void setDataFlg(int& flg, int bit, bool en) { setData(flg, en, bit, 1); }
    static bool getDataFlg(int flg, int bit) { return getData(flg, bit, 1) != 0; }

    /// Unless the two words are equal, copies all or some bits of the working word `t_dat` into the committed word
    /// `dat`, and writes that. Returns whether it wrote.
    static bool updateBitmapData(int& dat, int& t_dat, std::string_view saveString, bool update_all_bitmap,
                                 int start_bit, int useBit);
};

} // namespace casebook
