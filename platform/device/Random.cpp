#include "platform/device/Random.h"

namespace ink {

Random::Random(std::optional<std::uint64_t> seed)
    : engine_(seed ? *seed : std::random_device()()), fixed_(seed.has_value()) {}

// The standard distributions differ between libraries. The bias of the remainder is below one in four billion.
int Random::Int(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::Float(float min, float max) {
    constexpr std::uint64_t steps = 1 << 24;
    const double share = static_cast<double>(engine_() % (steps + 1)) / steps;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

void Random::Reseed(std::uint64_t seed) {
    if (!fixed_)
        engine_.seed(seed);
}

} // namespace ink
