#include "random.h"

namespace common {

Random::Random() {
    std::random_device device;
    seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

Random::Random(std::uint64_t seed_value) {
    seed(seed_value);
}

void Random::seed(std::uint64_t seed_value) {
    engine_.seed(seed_value);
}

std::uint64_t Random::next() {
    return engine_();
}

// Our own mapping instead of std::uniform_int_distribution, whose sequence differs between
// standard libraries: a seed must replay the same game everywhere.
int Random::uniform_int(int lo, int hi) {
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    while (draw >= limit)
        draw = next();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

double Random::uniform_real() {
    // The top 53 bits fill a double's mantissa exactly, so the result is < 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

Random& rng() {
    static Random source;
    return source;
}

} // namespace common
