#include "content/TileTemplates.h"

#include <cstdint>
#include <string>

#include "city/CityGarbageManager.h"
#include "city/CityItemsTips.h"
#include "city/CityScroller.h"
#include "city/CityTile.h"
#include "city/FigureEmoji.h"
#include "content/Buildings.h"
#include "content/CityLayout.h"
#include "content/GarbageContent.h"
#include "content/SceneKit.h"
#include "core/SceneTags.h"

namespace content {

namespace {

using platform::GameObject;
using platform::LookShape;

constexpr float kGroundHeight = 0.3f;
constexpr int kMarkings = 4;
constexpr glm::vec3 kMarkingSize{12.0f, 0.02f, 0.25f};
// Two sign sets per tile, so a running boost shows more than once per tile.
constexpr float kTipSetsX[] = {-38.0f, 38.0f};
// A sign's board and post, in the sign set's units; the set is scaled up so
// that a board reads from the camera and the signs stand apart in a row.
constexpr glm::vec3 kTipBoardSize{1.0f, 0.6f, 0.08f};
constexpr glm::vec3 kTipPostSize{0.06f, 0.9f, 0.06f};
constexpr float kTipSetScale = 1.6f;
constexpr float kTipHeight = 2.5f;
constexpr platform::Color kTipPost{0.35f, 0.37f, 0.4f, 1.0f};
constexpr float kPasserbyZ = -3.4f;

// The sign for tip `id`: 1 while a speed boost runs, 2 while income is
// doubled. A board on a post at the road's edge.
GameObject& TipSign(GameObject& set, const std::string& name, const std::string& text,
                    platform::Color color) {
  GameObject& sign = Child(set, name);
  AddLook(sign, LookShape::Box, kTipBoardSize, color).text = text;
  AddLook(Child(sign, "Post", {0.0f, -(kTipBoardSize.y + kTipPostSize.y) * 0.5f, 0.0f}),
          LookShape::Box, kTipPostSize, kTipPost);
  return sign;
}

void AddTipSets(GameObject& tile, CityTile& city) {
  for (float x : kTipSetsX) {
    GameObject& set = Child(tile, "Tips", {x, kTipHeight, -layout::kRoadWidth / 2.0f - 0.5f});
    set.transform().localScale = glm::vec3(kTipSetScale);
    auto& tips = set.AddComponent<CityItemsTips>();
    GameObject& speed = TipSign(set, "Tip_Speed", "SPEED", {0.2f, 0.6f, 1.0f, 1.0f});
    GameObject& income = TipSign(set, "Tip_Income", "x2", {1.0f, 0.75f, 0.1f, 1.0f});
    tips.ItemsTips = {{1, ItemsTips::Speed, speed}, {2, ItemsTips::Price, income}};
    city.CityItemsTips.emplace_back(tips);
  }
}

// Tagged "Player": the cleaner makes it show an emoji when it sweeps past.
void AddPasserby(GameObject& tile, const WorldLook& look, int variant) {
  const float x = -50.0f + 45.0f * static_cast<float>(variant);
  GameObject& figure = Child(tile, "Passerby", {x, 0.95f, kPasserbyZ});
  figure.tag = SceneTags::kPlayer;
  AddLook(figure, LookShape::Box, {0.5f, 1.6f, 0.4f},
          look.walkers[static_cast<std::size_t>(variant) % look.walkers.size()]);
  AddBox(figure, {0.8f, 1.8f, 0.8f}, false);
  GameObject& bubble = Child(figure, "Emoji", {0.0f, 1.3f, 0.0f});
  auto& emoji = AddBurst(bubble, platform::colors::white, 1, 1.2f, false);
  emoji.startSpeed = 0.5f;
  emoji.startSize = 0.8f;
  auto& reaction = figure.AddComponent<FigureEmoji>();
  reaction.ps = emoji;
  reaction.systemRenderer = emoji;
}

platform::Template TileTemplate(const WorldLook& look, int variant) {
  const auto seed = static_cast<std::uint32_t>(static_cast<int>(look.world) * 100 + variant);
  return {"City_" + std::to_string(variant + 1),
          [look, variant, seed, levels = GarbageLevels(seed)](GameObject& tile) {
            // The ground reaches past both ends so neighbours always overlap.
            AddLook(tile, LookShape::Box,
                    {layout::kTileLength + 2.0f * layout::kLargestScroll, kGroundHeight,
                     layout::kRoadWidth},
                    look.road);
            AddBox(tile, layout::kTileEdgeSize, false).center = layout::kTileEdgeCenter;
            for (int i = 0; i < kMarkings; ++i) {
              const float x = -layout::kTileHalfLength +
                              (static_cast<float>(i) + 0.5f) * layout::kTileLength / kMarkings;
              GameObject& marking = Child(tile, "Marking", {x, kGroundHeight / 2.0f + 0.01f, 0.0f});
              AddLook(marking, LookShape::Box, kMarkingSize, look.marking);
            }
            AddGarbageItems(tile, look, seed, levels);
            AddBuildings(tile, look, seed);
            auto& city = tile.AddComponent<CityTile>();
            AddTipSets(tile, city);
            AddPasserby(tile, look, variant);
            tile.AddComponent<CityGarbageManager>();
            auto& mover = tile.AddComponent<CityScroller>();
            mover.Type = ScrollAxis::x;
            mover.switchTag = true;
          }};
}

}  // namespace

std::vector<platform::Template> TileTemplates(const WorldLook& look) {
  std::vector<platform::Template> tiles;
  for (int variant = 0; variant < kTileVariants; ++variant) {
    tiles.push_back(TileTemplate(look, variant));
  }
  return tiles;
}

}  // namespace content
