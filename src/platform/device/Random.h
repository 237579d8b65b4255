#pragma once

#include <cstdint>

namespace platform {

// splitmix64: small, fast and the same everywhere. Advances `state` and
// returns the next number of its sequence.
std::uint64_t SplitMix64(std::uint64_t& state);

// The engine's seeded random source. Integer ranges exclude their maximum,
// float ranges include it. Deterministic for a seed on every machine.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();

 private:
  static std::uint64_t Next();
};

}  // namespace platform
