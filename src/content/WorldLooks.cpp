/*
 * Holds the table of looks that the shared building code reads to make each world different. The
 * table is filled by one function, world by world, and handed out as a constant list built on
 * first use. Garbage entries go through a small helper that decides between a named model and a
 * plain shape, while the other fields are set directly or keep their defaults from the header.
 */
#include "content/WorldLooks.h"

#include <utility>

namespace content {

namespace {

using platform::LookShape;

// A model name overrides `shape`: "paper" with Box comes out as LookShape::Model, while an entry
// without a name keeps the shape it was given. The size applies either way.
GarbageKind Kind(GarbageType type, platform::Color color, LookShape shape, glm::vec3 size,
                 std::string model = {}) {
  // Braced initialisers run left to right, so `model.empty()` is read before the last field moves
  // the string away.
  return {type, color, model.empty() ? shape : LookShape::Model, size, std::move(model)};
}

// Adds the worlds in the order World_1 to World_4. Each takes five garbage types of its own, 1 to
// 5, 6 to 10, 11 to 15 and 16 to 20, so no type occurs in two worlds.
std::vector<WorldLook> MakeWorlds() {
  std::vector<WorldLook> worlds;

  // Green town: paper, bottles, cans, bags and peel (bottles and cans round).
  WorldLook town;
  town.world = WorldId::World_1;
  town.road = {0.32f, 0.33f, 0.36f, 1.0f};
  town.marking = {0.95f, 0.95f, 0.9f, 1.0f};
  town.pavement = {0.72f, 0.7f, 0.66f, 1.0f};
  town.ground = {0.45f, 0.72f, 0.35f, 1.0f};
  town.foliage = {0.25f, 0.55f, 0.22f, 1.0f};
  town.house = {0.85f, 0.55f, 0.4f, 1.0f};
  town.buildings = "town";
  town.garbage = {
      Kind(GarbageType::garbage_1, {0.95f, 0.95f, 0.92f, 1.0f}, LookShape::Box, {0.6f, 0.1f, 0.5f},
           "paper"),
      Kind(GarbageType::garbage_2, {0.3f, 0.75f, 0.4f, 1.0f}, LookShape::Cylinder,
           {0.25f, 0.6f, 0.25f}, "bottle"),
      Kind(GarbageType::garbage_3, {0.75f, 0.75f, 0.8f, 1.0f}, LookShape::Cylinder,
           {0.3f, 0.4f, 0.3f}, "can"),
      Kind(GarbageType::garbage_4, {0.15f, 0.15f, 0.18f, 1.0f}, LookShape::Sphere, glm::vec3(0.7f),
           "bag"),
      Kind(GarbageType::garbage_5, {0.98f, 0.85f, 0.2f, 1.0f}, LookShape::Sphere, glm::vec3(0.4f),
           "peel"),
  };
  // The position in this list names the template: the first colour becomes "Pedestrian_1", the
  // third "Pedestrian_3". Adding a colour adds a template.
  town.walkers = {{0.2f, 0.45f, 0.85f, 1.0f}, {0.85f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.7f, 0.35f, 1.0f}};
  // Here the position counts twice: it names the template, "Car_1" onwards, and is also passed on
  // as the variant of the car's body, so reordering the colours pairs them with other bodies.
  town.cars = {{0.9f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.4f, 0.9f, 1.0f}, {0.95f, 0.8f, 0.2f, 1.0f}};
  town.character = {0.2f, 0.6f, 0.95f, 1.0f};
  town.characterTop = {1.0f, 0.8f, 0.1f, 1.0f};
  town.lamp = {0.25f, 0.27f, 0.3f, 1.0f};
  town.bus = {0.95f, 0.6f, 0.1f, 1.0f};
  town.skyTop = {0.3f, 0.55f, 0.9f, 1.0f};
  town.skyHorizon = {0.78f, 0.88f, 0.96f, 1.0f};
  // The list gets a copy, so a field set on `town` after this line would not reach it.
  worlds.push_back(town);

  // Desert: sand-blown cups, crates, tyres, tins and palm fronds.
  WorldLook desert;
  desert.world = WorldId::World_2;
  desert.road = {0.55f, 0.45f, 0.35f, 1.0f};
  desert.marking = {0.98f, 0.9f, 0.6f, 1.0f};
  desert.pavement = {0.9f, 0.8f, 0.55f, 1.0f};
  desert.ground = {0.93f, 0.82f, 0.55f, 1.0f};
  desert.foliage = {0.5f, 0.6f, 0.28f, 1.0f};
  desert.house = {0.95f, 0.75f, 0.5f, 1.0f};
  desert.buildings = "desert";
  // garbage_8 names no model, so it stays a plain cylinder, 0.8 wide and 0.3 high, and BuildWorld
  // declares no model for it. The two "can" entries share one model and differ in colour and size.
  desert.garbage = {
      Kind(GarbageType::garbage_6, {0.95f, 0.4f, 0.3f, 1.0f}, LookShape::Cylinder,
           {0.3f, 0.45f, 0.3f}, "can"),
      Kind(GarbageType::garbage_7, {0.6f, 0.4f, 0.2f, 1.0f}, LookShape::Box, glm::vec3(0.6f),
           "box"),
      Kind(GarbageType::garbage_8, {0.1f, 0.1f, 0.1f, 1.0f}, LookShape::Cylinder,
           {0.8f, 0.3f, 0.8f}),
      Kind(GarbageType::garbage_9, {0.8f, 0.8f, 0.75f, 1.0f}, LookShape::Cylinder,
           {0.35f, 0.3f, 0.35f}, "can"),
      Kind(GarbageType::garbage_10, {0.4f, 0.65f, 0.25f, 1.0f}, LookShape::Box, {0.9f, 0.08f, 0.3f},
           "paper"),
  };
  desert.walkers = {
      {0.9f, 0.9f, 0.85f, 1.0f}, {0.7f, 0.3f, 0.55f, 1.0f}, {0.3f, 0.55f, 0.6f, 1.0f}};
  desert.cars = {{0.85f, 0.75f, 0.55f, 1.0f}, {0.5f, 0.25f, 0.15f, 1.0f}, {0.3f, 0.6f, 0.5f, 1.0f}};
  desert.character = {0.9f, 0.5f, 0.2f, 1.0f};
  desert.characterTop = {0.95f, 0.2f, 0.35f, 1.0f};
  desert.lamp = {0.5f, 0.35f, 0.2f, 1.0f};
  desert.bus = {0.2f, 0.55f, 0.65f, 1.0f};
  desert.skyTop = {0.45f, 0.65f, 0.9f, 1.0f};
  desert.skyHorizon = {0.98f, 0.87f, 0.68f, 1.0f};
  worlds.push_back(desert);

  // Snow: mittens, snowballs of litter, bottles, boxes and scarves.
  WorldLook snow;
  snow.world = WorldId::World_3;
  snow.road = {0.6f, 0.65f, 0.72f, 1.0f};
  snow.marking = {0.35f, 0.45f, 0.6f, 1.0f};
  snow.pavement = {0.92f, 0.95f, 0.98f, 1.0f};
  snow.ground = {0.97f, 0.98f, 1.0f, 1.0f};
  snow.foliage = {0.2f, 0.45f, 0.35f, 1.0f};
  snow.house = {0.55f, 0.3f, 0.3f, 1.0f};
  snow.buildings = "snow";
  // Two entries use "box": garbage_11 is a low one, 0.2 high, and garbage_14 a cube of 0.55.
  snow.garbage = {
      Kind(GarbageType::garbage_11, {0.85f, 0.2f, 0.25f, 1.0f}, LookShape::Box,
           {0.35f, 0.2f, 0.45f}, "box"),
      Kind(GarbageType::garbage_12, {0.7f, 0.75f, 0.8f, 1.0f}, LookShape::Sphere, glm::vec3(0.55f),
           "bag"),
      Kind(GarbageType::garbage_13, {0.25f, 0.55f, 0.3f, 1.0f}, LookShape::Cylinder,
           {0.25f, 0.65f, 0.25f}, "bottle"),
      Kind(GarbageType::garbage_14, {0.65f, 0.5f, 0.3f, 1.0f}, LookShape::Box, glm::vec3(0.55f),
           "box"),
      Kind(GarbageType::garbage_15, {0.3f, 0.35f, 0.85f, 1.0f}, LookShape::Box, {0.9f, 0.1f, 0.25f},
           "paper"),
  };
  snow.walkers = {{0.8f, 0.15f, 0.2f, 1.0f}, {0.2f, 0.3f, 0.6f, 1.0f}, {0.35f, 0.35f, 0.35f, 1.0f}};
  snow.cars = {{0.9f, 0.9f, 0.95f, 1.0f}, {0.15f, 0.2f, 0.35f, 1.0f}, {0.6f, 0.1f, 0.15f, 1.0f}};
  snow.character = {0.3f, 0.8f, 0.85f, 1.0f};
  snow.characterTop = {0.65f, 0.35f, 0.95f, 1.0f};
  snow.lamp = {0.2f, 0.22f, 0.3f, 1.0f};
  snow.bus = {0.8f, 0.15f, 0.2f, 1.0f};
  snow.skyTop = {0.55f, 0.68f, 0.85f, 1.0f};
  snow.skyHorizon = {0.9f, 0.93f, 0.97f, 1.0f};
  worlds.push_back(snow);

  // Neon night: glow sticks, chips bags, batteries, cables and cans.
  WorldLook neon;
  neon.world = WorldId::World_4;
  // Its colours as they would be by day; the night's light dims them all
  // alike, the park's too, and the lamps light pools round them.
  neon.road = {0.26f, 0.24f, 0.34f, 1.0f};
  neon.marking = {0.2f, 0.95f, 0.95f, 1.0f};
  neon.pavement = {0.5f, 0.46f, 0.6f, 1.0f};
  neon.ground = {0.24f, 0.3f, 0.34f, 1.0f};
  neon.foliage = {0.2f, 0.6f, 0.55f, 1.0f};
  neon.house = {0.55f, 0.35f, 0.7f, 1.0f};
  neon.buildings = "neon";
  // The other worlds leave this at white. BuildWorld hands it to the sky as its light; blue stays
  // at 0.72 against 0.5 for red and green, which gives the night a bluish cast.
  neon.daylight = {0.5f, 0.5f, 0.72f, 1.0f};
  // The one world with a glow above the default of 0, so the only one whose lamps light the
  // ground.
  neon.lampGlow = 1.6f;
  // garbage_19 has no model and shows as a thin box, 0.9 long and 0.08 in height and depth.
  neon.garbage = {
      Kind(GarbageType::garbage_16, {0.2f, 1.0f, 0.4f, 1.0f}, LookShape::Cylinder,
           {0.12f, 0.7f, 0.12f}, "bottle"),
      Kind(GarbageType::garbage_17, {1.0f, 0.3f, 0.8f, 1.0f}, LookShape::Box, {0.55f, 0.15f, 0.45f},
           "box"),
      Kind(GarbageType::garbage_18, {1.0f, 0.85f, 0.1f, 1.0f}, LookShape::Cylinder,
           {0.2f, 0.45f, 0.2f}, "can"),
      Kind(GarbageType::garbage_19, {0.2f, 0.6f, 1.0f, 1.0f}, LookShape::Box, {0.9f, 0.08f, 0.08f}),
      Kind(GarbageType::garbage_20, {0.9f, 0.9f, 1.0f, 1.0f}, LookShape::Cylinder,
           {0.3f, 0.45f, 0.3f}, "can"),
  };
  neon.walkers = {{1.0f, 0.4f, 0.7f, 1.0f}, {0.3f, 0.9f, 1.0f, 1.0f}, {0.8f, 1.0f, 0.3f, 1.0f}};
  neon.cars = {{1.0f, 0.2f, 0.6f, 1.0f}, {0.2f, 0.9f, 0.9f, 1.0f}, {0.6f, 0.3f, 1.0f, 1.0f}};
  neon.character = {0.4f, 1.0f, 0.7f, 1.0f};
  neon.characterTop = {1.0f, 0.3f, 0.9f, 1.0f};
  neon.lamp = {0.5f, 0.2f, 0.9f, 1.0f};
  neon.bus = {0.1f, 0.9f, 0.8f, 1.0f};
  // Dark as written, unlike the road and ground colours above, which are given as by day. The
  // horizon is also the haze colour, so distant things fade to purple.
  neon.skyTop = {0.04f, 0.02f, 0.12f, 1.0f};
  neon.skyHorizon = {0.32f, 0.12f, 0.42f, 1.0f};
  worlds.push_back(neon);

  return worlds;
}

}  // namespace

// Built on the first call, which also spares callers in other files any dependence on the order of
// static initialisation. The vector is constant and never grows, so references to its entries stay
// valid until the program's statics are destroyed.
const std::vector<WorldLook>& WorldLooks() {
  static const std::vector<WorldLook> worlds = MakeWorlds();
  return worlds;
}

}  // namespace content
