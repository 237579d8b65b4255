#pragma once

#include <vector>

#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

// The pedestrian queue and the car convoy of a world: the pavement path to a
// house door and the queue's end behind it, the lap round the block behind
// the house and its end point, and the templates that walk and drive them.
namespace content {

// Seconds a pedestrian needs from the start of the pavement to the queue's end.
inline constexpr float kWalkSeconds = 9.0f;
// Path seconds of one lap of the block; the route runs at time scale C(S),
// so a lap takes kCarLapSeconds / C(S) seconds of play.
inline constexpr float kCarLapSeconds = 8.0f;

struct Walkers {
  platform::Ref<platform::GameObject> root;  // parent of every pedestrian and car: the world root
  std::vector<platform::Template> pedestrians;
  std::vector<platform::Template> cars;
};

Walkers BuildWalkers(platform::GameObject& world, const WorldLook& look);

}  // namespace content
