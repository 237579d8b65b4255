#pragma once

// The tags the scene's colliders carry, set by the content and told apart by
// the city's behaviours; the content names its trigger objects by them too.
namespace SceneTags {

inline constexpr const char* kRubbish = "Rubbish";  // a garbage item the crew sweeps up
inline constexpr const char* kCar = "Car";          // a convoy car
inline constexpr const char* kPlayer = "Player";    // a figure that shows an emoji
inline constexpr const char* kPlayerEnd =
    "PlayerEnd";  // where a pedestrian leaves the queue and a car comes
inline constexpr const char* kPlayerDoorEnd = "PlayerDoorEnd";  // the door a pedestrian reaches
// The tile edges: crossing the first asks for the next tile, the second removes the tile.
inline constexpr const char* kCreateCollision = "CreateCollision";
inline constexpr const char* kUninstallCollision = "UninstallCollison";
// Where the buildings beside the strip remove themselves.
inline constexpr const char* kUninstallCityCollision = "UninstallCityCollision";

}  // namespace SceneTags
