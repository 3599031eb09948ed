#include "platform/base/random.h"

#include "platform/base/per_run.h"

#include <random>

namespace platform {
namespace {

// The standard fixes this generator's sequence but not the distributions', so the numbers are shaped here.
struct Source {
    std::mt19937 next;
};

double randomFraction() {
    return static_cast<double>(perRun<Source>().next()) / 0x1p32;
}

} // namespace

void seedRandom(std::uint32_t seed) {
    perRun<Source>().next.seed(seed);
}

int randomInt(int low, int high) {
    const double span = static_cast<double>(high) - low;
    return span <= 0 ? low : static_cast<int>(low + static_cast<std::int64_t>(randomFraction() * span));
}

float randomFloat(float low, float high) {
    return low + static_cast<float>(randomFraction()) * (high - low);
}

} // namespace platform
