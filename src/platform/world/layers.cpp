/*
 * Turns a layer name into one bit by its position in the run's list of names, adding names not met
 * before.
 */
#include "platform/world/layers.h"

#include "platform/base/per_run.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = perRun<LayerNames>().names;
    const size_t index = std::ranges::find(names, name) - names.begin();
    // A known name gives at most 31, so 32 means a new name on a full list.
    if (index == 32) {
        throw std::length_error("there are more than 32 layers");
    }
    if (index == names.size()) {
        names.emplace_back(name);
    }
    bit_ = 1u << index;
}

} // namespace platform
