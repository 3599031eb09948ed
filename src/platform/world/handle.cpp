/*
 * Gives each entity a numbered place and value by which handles tell whether it remains, reusing
 * released places before growing the table.
 */
#include "platform/world/handle.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace detail {
namespace {

struct Places {
    std::vector<std::uint32_t> values;
    std::vector<std::uint32_t> free;
};

/// Never destroyed: handles are read until the program ends.
Places& places() {
    static auto* const places = new Places();
    return *places;
}

} // namespace

Liveness::Place Liveness::take() {
    Places& all = places();
    if (all.free.empty()) {
        all.values.push_back(0);
        // Growth can move the vector, so the pointer that `holds` reads is renewed.
        values_ = all.values.data();
        return {std::uint32_t(all.values.size() - 1), 0};
    }
    const std::uint32_t index = all.free.back();
    all.free.pop_back();
    return {index, all.values[index]};
}

void Liveness::release(Place place) {
    Places& all = places();
    // Raising 0 to 1 empties handles that carry 0; the next entity here gets 1.
    ++all.values[place.index];
    all.free.push_back(place.index);
}

} // namespace detail

void EmptyHandle::raise(std::string_view typeName) {
    throw EmptyHandle(format("an empty Handle<{}> was used", typeName));
}

} // namespace platform
