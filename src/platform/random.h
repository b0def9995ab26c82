#pragma once
// The program-wide pseudo-random generator. Simulations and formula functions draw from the
// one instance, so a seeded run repeats exactly; tests seed it.
#include <cstdint>
#include <random>

namespace pm {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // Seeds from the clock and the system's entropy, for a program run.
    void randomize();
    // Uniform on [0, 1), 53 random bits.
    double uniform();
    // Whole number in [0, n), without modulo bias; 0 when n <= 0.
    std::uint64_t below(std::uint64_t n);

private:
    std::mt19937_64 engine_;
};

RandomGenerator& programRandom();

} // namespace pm
