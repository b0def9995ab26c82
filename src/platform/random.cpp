/*
 * Wraps a 64-bit Mersenne Twister that yields doubles and unbiased whole numbers, plus one shared
 * instance.
 */
#include "platform/random.h"

#include <chrono>

namespace pm {

void RandomGenerator::randomize()
{
    std::random_device rd;
    auto t = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine_.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ t);
}

double RandomGenerator::uniform()
{
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::uint64_t RandomGenerator::below(std::uint64_t n)
{
    if (n == 0)
        return 0;
    // reject the top partial block so every residue is equally likely
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n + 1) % n;
    std::uint64_t x;
    // For n = 10, UINT64_MAX ends in 5, so the top 6 values are redrawn; a power of two rejects
    // nothing.
    do {
        x = engine_();
    } while (x > limit);
    return x % n;
}

RandomGenerator& programRandom()
{
    static RandomGenerator generator;
    return generator;
}

} // namespace pm
