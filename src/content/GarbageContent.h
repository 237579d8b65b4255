#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "city/CityCleaner.h"
#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "tables/GameLimits.h"

// The garbage of a tile, what sweeping it up looks like, and the floating
// number every payout shows.
namespace content {

inline constexpr int kGarbageLevels = GameLimits::kTopUpgradeLevel;
inline constexpr int kItemsPerLevel = 2;
inline constexpr int kItemsPerTile = kGarbageLevels * kItemsPerLevel;

// The resource path the cleaner instantiates for every payout.
inline constexpr const char* kFloatingNumberPath = "CoinsAnim/Number";
// How long a floating number rises before it removes itself.
inline constexpr float kFloatingNumberSeconds = 1.0f;
// Payouts closer together than this share one floating number: in that time
// a number rises by about its own height.
inline constexpr float kFloatingNumberMergeSeconds = 0.6f;

// Every garbage level from 1 to the top upgrade level, `kItemsPerLevel` times each, in an order
// shuffled by `seed`: the same seed always gives the same order.
std::vector<int> GarbageLevels(std::uint32_t seed);

// A kind's look `size` across on `item`: its model, or else its shape.
platform::Look& AddGarbageLook(platform::GameObject& item, const GarbageKind& kind, glm::vec3 size);

// Lays one item per entry of `levels` (GarbageLevels(seed), made once per
// template) across the road of a tile, with those levels in that order and
// their kinds taken in turn from the world's mix, independently of their levels.
void AddGarbageItems(platform::GameObject& tile, const WorldLook& look, std::uint32_t seed,
                     std::span<const int> levels);

// One pickup effect per garbage kind of the world, in the kind's colour.
std::vector<MashTypeL> PickupEffects(const WorldLook& look);

// The dark rim round a payout number's gold letters.
inline constexpr platform::Color kNumberOutline{0.12f, 0.07f, 0.0f, 1.0f};

// "+" and the amount, rising above the crew; its animation removes it.
platform::Template FloatingNumber();
// Registers FloatingNumber() under kFloatingNumberPath.
void RegisterFloatingNumber();

}  // namespace content
