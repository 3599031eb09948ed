#pragma once

#include <vector>

namespace casebook {

/// A set of numbered bits, kept in words. An id outside the set is logged, reads false and sets nothing.
class Flag {
public:
    static constexpr int BitNum = 32;

    /// `alloc_num` counts words.
    explicit Flag(unsigned alloc_num) : flags_(alloc_num) {}

    void FlagOn(int flag_id) { set(flag_id, true); }
    void FlagOff(int flag_id) { set(flag_id, false); }
    void set(int flag_id, bool on);
    bool isFlagOn(int flag_id) const;

    bool isAnyOn() const;
    void clear();

    int wordCount() const { return static_cast<int>(flags_.size()); }
    /// A "byte" is a whole word, as it is stored.
    static int getByteIndex(int flag_id) { return flag_id / BitNum; }
    int getByteValue(int idx) const { return flags_.at(idx); }
    void setByteValue(int idx, int val) { flags_.at(idx) = val; }

private:
    bool checkID(int flag_id) const;

    std::vector<int> flags_;
};

} // namespace casebook
