#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

/// An ordered list of non-null pointers that holds a lone pointer in place. Nearly every key of an index has one
/// value, so most lists then take no memory of their own, and a scene that goes frees nothing for them.
template <class T>
class PointerList {
public:
    T* const* begin() const { return many_.empty() ? &one_ : many_.data(); }
    T* const* end() const { return many_.empty() ? &one_ + (one_ ? 1 : 0) : many_.data() + many_.size(); }
    bool empty() const { return !one_ && many_.empty(); }
    std::size_t size() const { return many_.empty() ? (one_ ? 1 : 0) : many_.size(); }

    void insert(T* const* at, T* pointer) {
        const auto offset = at - begin();
        if (empty()) {
            one_ = pointer;
            return;
        }
        if (many_.empty()) {
            many_.reserve(2);
            many_.push_back(std::exchange(one_, nullptr));
        }
        many_.insert(many_.begin() + offset, pointer);
    }

    /// Takes out those that pass the test and says how many they were.
    template <class Test>
    std::size_t eraseIf(const Test& test) {
        if (many_.empty()) {
            if (!one_ || !test(one_)) {
                return 0;
            }
            one_ = nullptr;
            return 1;
        }
        const std::size_t erased = std::erase_if(many_, test);
        if (many_.size() == 1) {
            one_ = many_.front();
            many_ = {};
        }
        return erased;
    }

private:
    // `many_` is empty unless the list holds two or more.
    T* one_ = nullptr;
    std::vector<T*> many_;
};

} // namespace platform
