/*
 * Keeps one Mersenne Twister generator for the process, seeded on first use from
 * std::random_device.
 */
#include "platform/randomsource.h"

#include <random>

namespace k04d {

namespace {
std::mt19937 &generator()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
} // namespace

int randomIndex(int lower, int upper)
{
    // A reversed range gives lower instead of a draw.
    if (upper < lower)
        return lower;
    std::uniform_int_distribution<int> distribution(lower, upper);
    return distribution(generator());
}

void seedRandom(unsigned seed)
{
    generator().seed(seed);
}

} // namespace k04d
