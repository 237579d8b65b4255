#include "content/GarbageContent.h"

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <utility>

#include "city/AnimationEventsUtils.h"
#include "city/CityGarbageItem.h"
#include "content/CityLayout.h"
#include "content/SceneKit.h"
#include "content/SoundCue.h"
#include "core/SceneTags.h"
#include "effects/StoppedEffectRemover.h"
#include "platform/fx/Animator.h"
#include "platform/resources/Resources.h"
#include "platform/ui/TextMesh.h"

namespace content {

namespace {

using platform::GameObject;

constexpr float kGroundTop = 0.15f;  // the top of a tile's ground, local to the tile
// Garbage on the road is drawn larger than the kinds' sizes, to read from afar.
constexpr float kGarbageScale = 1.5f;
constexpr float kSlotLength = layout::kTileLength / kItemsPerTile;
constexpr float kSlotJitter = 0.3f * kSlotLength;

// Above the crew, in the space of the cleaner's parent.
constexpr glm::vec3 kNumberStart{0.0f, 3.0f, 0.0f};
constexpr float kNumberRise = 2.0f;  // over two lines' height every merge window
constexpr float kNumberFade = 0.4f;  // share of the rise it fades over

void AddItem(GameObject& tile, const GarbageKind& kind, int level, glm::vec3 at) {
  GameObject& item = Child(tile, "Garbage_" + std::to_string(level), at);
  item.tag = SceneTags::kRubbish;
  AddGarbageLook(item, kind, kind.size * kGarbageScale);
  AddBox(item, glm::vec3(layout::kItemSize), false);
  auto& garbage = item.AddComponent<CityGarbageItem>();
  garbage.garbageType = kind.type;
  garbage.garbageLv = level;
  // The level effect is the item's first child: it sparkles when a garbage
  // purchase makes the item collectable.
  GameObject& sparkle = Child(item, "LevelEffect", {0.0f, 0.4f, 0.0f});
  AddBurst(sparkle, kCoinGold, 8, 0.6f, false);
}

}  // namespace

platform::Look& AddGarbageLook(GameObject& item, const GarbageKind& kind, glm::vec3 size) {
  if (kind.model.empty()) return AddLook(item, kind.shape, size, kind.color);
  return AddModel(item, kind.model, size, kind.color);
}

std::vector<int> GarbageLevels(std::uint32_t seed) {
  std::vector<int> levels;
  levels.reserve(kItemsPerTile);
  for (int level = 1; level <= kGarbageLevels; ++level) {
    for (int copy = 0; copy < kItemsPerLevel; ++copy) levels.push_back(level);
  }
  // Fisher-Yates on the standard engine, whose output is fixed for a seed
  // (the library's own shuffle may differ between library versions).
  std::mt19937 draw(seed);
  for (std::size_t i = levels.size() - 1; i > 0; --i) {
    std::swap(levels[i], levels[draw() % (i + 1)]);
  }
  return levels;
}

void AddGarbageItems(GameObject& tile, const WorldLook& look, std::uint32_t seed,
                     std::span<const int> levels) {
  std::mt19937 draw(seed ^ 0x9e3779b9u);
  std::uniform_real_distribution<float> jitter(-kSlotJitter, kSlotJitter);
  constexpr std::size_t kLaneCount = std::size(layout::kLanes);
  for (std::size_t slot = 0; slot < levels.size(); ++slot) {
    const GarbageKind& kind = look.garbage[(slot + seed) % look.garbage.size()];
    const float x =
        -layout::kTileHalfLength + (static_cast<float>(slot) + 0.5f) * kSlotLength + jitter(draw);
    const float z = layout::kLanes[(slot * 3 + seed) % kLaneCount];
    AddItem(tile, kind, levels[slot], {x, kGroundTop + kind.size.y * kGarbageScale / 2.0f, z});
  }
}

std::vector<MashTypeL> PickupEffects(const WorldLook& look) {
  std::vector<MashTypeL> effects;
  for (const GarbageKind& kind : look.garbage) {
    const platform::Color color = kind.color;
    effects.push_back(
        {kind.type, {"Pickup_" + GarbageTypeName(kind.type), [color](GameObject& puff) {
                       puff.transform().localPosition = {0.0f, 0.5f, 0.0f};
                       AddBurst(puff, color, 10, 0.5f, true);
                       puff.AddComponent<StoppedEffectRemover>();
                       auto& sound = puff.AddComponent<SoundCue>();
                       sound.sound = GameSound::Pickup;
                       sound.onScale = true;
                     }}});
  }
  return effects;
}

platform::Template FloatingNumber() {
  return {"Number", [](GameObject& number) {
            number.transform().localPosition = kNumberStart;
            auto& events = number.AddComponent<AnimationEventsUtils>();
            GameObject& label = Child(number, "Text");
            auto& text = label.AddComponent<platform::TextMesh>();
            text.color = kCoinGold;
            text.size = 0.5f;
            // Gold in a dark rim over everything, so that it reads on every
            // world's road and no kerb or car cuts it.
            text.outline = kNumberOutline;
            text.overWorld = true;

            auto& animator = number.AddComponent<platform::Animator>();
            platform::AnimatorState& rise = animator.AddState("Rise", kFloatingNumberSeconds);
            platform::TextMesh* shown = &text;
            // One pointer and no more, so that the pose fits in the function's
            // own storage and a payout takes nothing from the heap for it.
            rise.pose = [shown](float seconds) {
              const float done = seconds / kFloatingNumberSeconds;
              platform::Transform& place = shown->gameObject().parent()->transform();
              place.localPosition = kNumberStart + glm::vec3(0.0f, kNumberRise * done, 0.0f);
              // Fades over the last part of its rise.
              shown->color.a = std::clamp((1.0f - done) / kNumberFade, 0.0f, 1.0f);
            };
            rise.OnEnd([&events] { events.DestroyEvents(); });
            animator.Play("Rise");
          }};
}

void RegisterFloatingNumber() {
  platform::Resources::AddTemplate(kFloatingNumberPath, FloatingNumber());
}

}  // namespace content
