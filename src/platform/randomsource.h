#pragma once

namespace k04d {

// The one random source of the program: a generator seeded once from the
// system's entropy source, so that draws made within one clock tick still differ.
// Returns a whole number in [lower, upper], uniformly.
int randomIndex(int lower, int upper);

// Tests replay a run by seeding the generator.
void seedRandom(unsigned seed);

} // namespace k04d
