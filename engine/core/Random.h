#pragma once
// The engine's one random source. Everything that picks at random draws from here, so a test can
// seed it and replay a run exactly. App code never seeds it.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max]; the closed range follows the platform convention.
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1).
  static double Value01();
  static std::mt19937_64& Generator();
};

}  // namespace engine
