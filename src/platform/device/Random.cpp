/*
 * Draws all random values from one shared 64-bit state, which InitState sets and each Next
 * advances. Results therefore depend on the order of calls as well as the seed.
 */
#include "platform/device/Random.h"

#include "platform/ClassWide.h"

namespace platform {

namespace {
constexpr std::uint64_t kDefaultSeed = 0x5eed'c17f'5eedULL;
ClassWide<std::uint64_t> stateWord(kDefaultSeed);
}  // namespace

void Random::InitState(std::uint64_t seed) {
  *stateWord = seed;
}

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Random::Next() {
  return SplitMix64(*stateWord);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range draws nothing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the distance between two ints can overflow int. For Range(-2, 3) the
  // span is 5, giving -2 to 2.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 reach both ends of [0, 1].
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace platform
