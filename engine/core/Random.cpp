/*
 * Draws from one process-wide 64-bit Mersenne Twister, seeded from the system's random device on
 * first use until Seed restarts it.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 gen{std::random_device{}()};
  return gen;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both its ends, so Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

double Random::Value01() {
  return std::generate_canonical<double, 53>(Generator());
}

float Random::Range(float a, float b) {
  if (b <= a) return a;
  return static_cast<float>(a + (static_cast<double>(b) - a) * Value01());
}

}  // namespace engine
