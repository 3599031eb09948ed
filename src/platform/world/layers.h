#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// Sorts objects for cameras and rays. Layers are known by name; a run can have 32 of them.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    /// Throws `std::length_error` for a 33rd name.
    explicit Layer(std::string_view name);

    bool operator==(const Layer&) const = default;

private:
    friend class LayerMask;
    std::uint32_t bit_ = 1;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits_(layer.bit_) {}

    static LayerMask all() {
        LayerMask mask;
        mask.bits_ = ~0u;
        return mask;
    }

    void add(Layer layer) { bits_ |= layer.bit_; }
    bool contains(Layer layer) const { return (bits_ & layer.bit_) != 0; }

private:
    std::uint32_t bits_ = 0;
};

} // namespace platform
