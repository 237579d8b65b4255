/*
 * Fills a tile's far side from left to right with buildings of random width, floor count and
 * shade. AddBuildings draws the numbers and advances along x, and AddBuilding assembles one box
 * with its roof, door and windows as children, so they are placed relative to the box's centre.
 */
#include "content/Buildings.h"

#include <random>
#include <string>

#include "content/CityLayout.h"
#include "content/SceneKit.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::LookShape;

// Local to the tile: the row's front (the face towards the camera) and depth.
constexpr float kFrontZ = 17.5f;
constexpr float kDepth = 6.0f;
constexpr float kFloorHeight = 2.0f;
constexpr int kLowestFloors = 1;
constexpr int kHighestFloors = 3;
constexpr float kGapBetween = 1.0f;
constexpr float kWindowHeight = 0.8f;
constexpr float kSkin = 0.05f;  // how far a window or door stands out of the wall
const Color kWindow{0.75f, 0.88f, 0.98f, 1.0f};
const Color kDoor{0.3f, 0.2f, 0.15f, 1.0f};

void AddBuilding(GameObject& tile, const WorldLook& look, float x, float width, int floors,
                 float shade) {
  const float height = kFloorHeight * static_cast<float>(floors);
  // The centre sits half the height up, so the base rests at y = 0 and the ground is at -height /
  // 2 for the children.
  GameObject& body = Child(tile, "Building", {x, height / 2.0f, kFrontZ + kDepth / 2.0f});
  const Color wall = Shade(look.house, shade);
  AddLook(body, LookShape::Box, {width, height, kDepth}, wall);
  GameObject& roof = Child(body, "Roof", {0.0f, height / 2.0f + 0.2f, 0.0f});
  AddLook(roof, LookShape::Box, {width + 0.4f, 0.4f, kDepth + 0.4f}, Shade(wall, 0.6f));
  // The camera side is local -z; the extra skin keeps the 0.1-deep door and windows from sinking
  // into the wall.
  const float front = -kDepth / 2.0f - kSkin;
  GameObject& door = Child(body, "Door", {-width / 4.0f, -height / 2.0f + 0.8f, front});
  AddLook(door, LookShape::Box, {1.0f, 1.6f, 0.1f}, kDoor);
  // One strip of windows a floor above the ground floor.
  for (int floor = 1; floor < floors; ++floor) {
    // With 3 floors the height is 6, so the strips sit at 0 and 2, the middles of the upper two
    // floors.
    const float y = -height / 2.0f + kFloorHeight * (static_cast<float>(floor) + 0.5f);
    GameObject& windows = Child(body, "Windows", {0.0f, y, front});
    AddLook(windows, LookShape::Box, {width - 1.2f, kWindowHeight, 0.1f}, kWindow);
  }
}

}  // namespace

void AddBuildings(GameObject& tile, const WorldLook& look, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> widths(9.0f, 16.0f);
  std::uniform_int_distribution<int> floors(kLowestFloors, kHighestFloors);
  std::uniform_real_distribution<float> shades(0.75f, 1.15f);
  float x = -layout::kTileHalfLength;
  while (true) {
    const float width = widths(random);
    // The first width that does not fit ends the row, even if a narrower one would.
    if (x + width > layout::kTileHalfLength) break;
    AddBuilding(tile, look, x + width / 2.0f, width, floors(random), shades(random));
    x += width + kGapBetween;
  }
}

}  // namespace content
