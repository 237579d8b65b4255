/*
 * Keeps two number sequences and turns their draws into ranges. InitState restarts both from one
 * seed. The static ranges and value() advance the play sequence, while Visual() returns the other
 * by reference, so callers advance it in place.
 */
#include "platform/device/Random.h"

#include "platform/ClassWide.h"

namespace platform {

namespace {
constexpr std::uint64_t kDefaultSeed = 0x5eed'c17f'5eedULL;

// The visual sequence starts at a point of its own, drawn from the seed.
std::uint64_t VisualSeed(std::uint64_t seed) {
  // `seed` is a by-value copy, so advancing it here leaves the caller's seed alone.
  return SplitMix64(seed);
}

ClassWide<RandomSequence> play(kDefaultSeed);
ClassWide<RandomSequence> visual(VisualSeed(kDefaultSeed));
}  // namespace

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int RandomSequence::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range does not advance the sequence.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the full int range spans 4294967295, too much for an int. With 3 and 7
  // the span is 4, and a draw of 10 gives 3 + 10 % 4 = 5.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(SplitMix64(state_) % span));
}

float RandomSequence::value() {
  // 24 random bits over 2^24 - 1 reach both ends of [0, 1].
  return static_cast<float>(SplitMix64(state_) >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomSequence::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

void Random::InitState(std::uint64_t seed) {
  *play = RandomSequence(seed);
  *visual = RandomSequence(VisualSeed(seed));
}

int Random::Range(int minInclusive, int maxExclusive) {
  return play->Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return play->Range(minInclusive, maxInclusive);
}

float Random::value() {
  return play->value();
}

RandomSequence& Random::Visual() {
  return *visual;
}

}  // namespace platform
