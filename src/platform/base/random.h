#pragma once

#include <cstdint>

namespace platform {

/// The same seed gives the same numbers on every machine.
void seedRandom(std::uint32_t seed);

/// From `low` up to but without `high`; `low` when there is no such number.
int randomInt(int low, int high);
float randomFloat(float low, float high);

} // namespace platform
