/*
 * Names, declares and places the building models of a world, each name being the world's prefix
 * plus a fixed suffix. DeclareBuildingModels lists every name the three Add functions can use, so
 * a new suffix has to be added there too. Kiosk and landmark are single models, while AddBuildings
 * fills a tile's row from a seed.
 */
#include "content/Buildings.h"

#include <iterator>
#include <random>
#include <string>

#include "content/CityLayout.h"
#include "content/SceneKit.h"
#include "platform/resources/ModelNeeds.h"

namespace content {

namespace {

using platform::GameObject;

// Local to the tile: the row's front, the face towards the camera.
constexpr float kFrontZ = 17.5f;
constexpr float kGapBetween = 1.0f;

struct BuildingKind {
  const char* suffix;
  float width;  // as modelled
};
// The widths drive the spacing in AddBuildings; changing the order or number of kinds changes the
// row a seed produces.
constexpr BuildingKind kKinds[] = {{"_shop", 10.0f}, {"_flats", 12.0f}, {"_tall", 9.0f}};
constexpr const char* kKiosk = "_kiosk";
constexpr const char* kLandmark = "_landmark";

}  // namespace

void DeclareBuildingModels(const WorldLook& look) {
  for (const BuildingKind& kind : kKinds) platform::ModelNeeds::Add(look.buildings + kind.suffix);
  platform::ModelNeeds::Add(look.buildings + kKiosk);
  platform::ModelNeeds::Add(look.buildings + kLandmark);
}

void AddKiosk(GameObject& object, const WorldLook& look) {
  AddModel(object, look.buildings + kKiosk, glm::vec3(1.0f), platform::colors::white);
}

void AddLandmark(GameObject& object, const WorldLook& look) {
  AddModel(object, look.buildings + kLandmark, glm::vec3(1.0f), platform::colors::white);
}

void AddBuildings(GameObject& tile, const WorldLook& look, std::uint32_t seed) {
  // A generator of its own makes the row depend only on the seed, not on other draws.
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> kinds(0, std::size(kKinds) - 1);
  // Each a little darker or lighter, so that two of a kind side by side differ.
  std::uniform_real_distribution<float> shades(0.82f, 1.0f);
  float x = -layout::kTileHalfLength;
  while (true) {
    const BuildingKind& kind = kKinds[kinds(random)];
    // The first kind that does not fit ends the row, even if a narrower one would: with 9.5 left,
    // drawing the shop at 10 stops it, though the tall one needs 9.
    if (x + kind.width > layout::kTileHalfLength) break;
    // x is the building's left edge, so its centre lies half a width further: a shop starting at
    // −20 stands at −15, and the next starts at −9.
    GameObject& building = Child(tile, "Building", {x + kind.width / 2.0f, 0.0f, kFrontZ});
    const float shade = shades(random);
    AddModel(building, look.buildings + kind.suffix, glm::vec3(1.0f), {shade, shade, shade, 1.0f});
    x += kind.width + kGapBetween;
  }
}

}  // namespace content
