#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace common {

// The one source of randomness of every game. Programs seed it unpredictably at start;
// tests and tools call seed() so that a run can be repeated exactly.
class Random {
public:
    Random(); // seeded from the operating system
    explicit Random(std::uint64_t seed);

    void seed(std::uint64_t seed);

    // Uniform integer in the closed range [lo, hi]; lo must not exceed hi.
    int uniform_int(int lo, int hi);
    // Uniform real in [0, 1).
    double uniform_real();

    // A uniformly chosen element; the list must not be empty.
    template <class T> const T& choice(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(uniform_int(0, static_cast<int>(items.size()) - 1))];
    }

    // Uniform shuffle (Fisher-Yates) of a random-access range.
    template <class It> void shuffle(It first, It last) {
        const auto n = static_cast<int>(last - first);
        for (int i = n - 1; i > 0; --i) {
            using std::swap;
            swap(first[i], first[uniform_int(0, i)]);
        }
    }

private:
    std::uint64_t next();
    std::mt19937_64 engine_;
};

// The process-wide source the games draw from.
Random& rng();

} // namespace common
