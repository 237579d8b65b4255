#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "city/GarbageType.h"
#include "core/SharedTypes.h"
#include "platform/fx/Look.h"
#include "platform/scene/Color.h"

// What makes the four worlds differ: their colours and their garbage mix.
// Everything else is built by the same code for each.
namespace content {

// One kind of garbage lying in a world: its type picks the pickup effect.
struct GarbageKind {
  GarbageType type = GarbageType::garbage_1;
  platform::Color color = platform::colors::white;
  platform::LookShape shape = platform::LookShape::Box;
  glm::vec3 size{0.6f};
  // The model it shows in `size` (models/<model>.glb, resting on the bottom of
  // its unit box); empty: `shape`.
  std::string model;
};

struct WorldLook {
  WorldId world = WorldId::None;
  platform::Color road;
  platform::Color marking;
  platform::Color pavement;
  platform::Color ground;   // the land beside the road
  platform::Color foliage;  // trees and hedges, lit enough to read against the ground
  platform::Color house;
  // The street's buildings: the models "<buildings>_shop", "_flats" and "_tall".
  std::string buildings;
  std::vector<GarbageKind> garbage;      // the world's mix; at least one kind
  std::vector<platform::Color> walkers;  // one pedestrian template each
  std::vector<platform::Color> cars;     // one car template each
  platform::Color character;             // the first look; later looks move towards `characterTop`
  platform::Color characterTop;
  platform::Color lamp;
  platform::Color bus;
  platform::Color skyTop;
  platform::Color skyHorizon;  // also the haze far things fade into
  // What the sun and the sky light the world with: white by day, dim at night.
  platform::Color daylight = platform::colors::white;
  // How brightly the lamps light the ground round them; 0: not at all (by day).
  float lampGlow = 0.0f;
};

// The four worlds, World_1 to World_4.
const std::vector<WorldLook>& WorldLooks();

}  // namespace content
