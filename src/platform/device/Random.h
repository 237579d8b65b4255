#pragma once

#include <cstdint>

namespace platform {

// splitmix64: small, fast and the same everywhere. Advances `state` and
// returns the next number of its sequence.
std::uint64_t SplitMix64(std::uint64_t& state);

// One seeded sequence with the engine's conventions: integer ranges exclude
// their maximum, float ranges include it. The same on every machine.
class RandomSequence {
 public:
  explicit RandomSequence(std::uint64_t seed) : state_(seed) {}

  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float value();

 private:
  std::uint64_t state_;
};

// The engine's seeded random source: the game's draws, and beside them the
// draws for looks and sound alone (particles, shakes, flying coins, a
// walker's gait, a sound's pitch). The two sequences come from one seed but
// never share a draw, so a change to what is shown leaves play as it was.
class Random {
 public:
  // Seeds both sequences.
  static void InitState(std::uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();

  // The sequence for what is only seen or heard.
  static RandomSequence& Visual();
};

}  // namespace platform
