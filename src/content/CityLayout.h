#pragma once

#include <glm/vec3.hpp>

// Where the pieces of a world stand, in its root's space (every world root
// sits at the scene's origin; only one is active at a time). The road runs
// along x and the city scrolls towards −x; y is up.
namespace content::layout {

// The registry places its first tile at x = 27 and every later one at 180,
// local to the tile root: one tile length apart, so a tile is 153 long.
inline constexpr float kFirstTileX = 27.0f;
inline constexpr float kNextTileX = 180.0f;
inline constexpr float kTileLength = kNextTileX - kFirstTileX;
inline constexpr float kTileHalfLength = kTileLength / 2.0f;
inline constexpr float kTileY = -0.1512032f;
inline constexpr float kTileZ = 15.12845f;

// The largest scroll per frame the tables allow: 2 × C(20) + 0.015 during a
// boost, plus the top streetlamp bonus (2.035 with today's tables). The tile
// ground reaches this far past both ends, so the gap of up to two frames'
// scroll that discrete contacts leave between neighbours never shows.
inline constexpr float kLargestScroll = 2.2f;

// A tile leaves the create trigger in the frame its centre passes x = 27:
// the trigger's left edge meets the right edge of a tile standing there.
inline constexpr float kCreateEdgeX = kFirstTileX + kTileHalfLength;
// A tile goes once its centre passes x = −275: three tiles stand in the
// strip nearly always, two for a moment after a spawn, never four.
inline constexpr float kUninstallTileX = -275.0f;
inline constexpr float kUninstallEdgeX = kUninstallTileX + kTileHalfLength;
inline constexpr float kTriggerWidth = 4.0f;

// Tile volumes, local to the tile. A tile leaves a trigger when its back
// (+x) edge passes the trigger's left edge, so its collider is a thin slab
// along that edge: exactly where a whole-tile box would leave, without a
// 153-long volume that overlaps everything along the road in every physics
// step. Slab and trigger together are wider than the largest scroll, so the
// slab always meets each trigger in some step.
inline constexpr float kTileEdgeDepth = 1.0f;
inline constexpr glm::vec3 kTileEdgeCenter{kTileHalfLength - kTileEdgeDepth / 2.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kTileEdgeSize{kTileEdgeDepth, 2.0f, 10.0f};
// The garbage lies in lanes across the road; the triggers sit in a band of
// the edge slab that no item reaches, so items never pair with them.
inline constexpr float kRoadWidth = 8.0f;
inline constexpr float kLanes[] = {-2.7f, -0.9f, 0.9f, 2.7f};
inline constexpr float kItemSize = 1.0f;
inline constexpr float kTriggerBandZ = 4.25f;  // local to the tile, inside its collider
inline constexpr float kTriggerBandDepth = 1.5f;

// The crew stands on the road at x = 0; its cleaner volume is wide enough
// that no item can jump over it in one frame.
inline constexpr glm::vec3 kCrewPosition{0.0f, 0.0f, kTileZ};
inline constexpr glm::vec3 kCleanerSize{kLargestScroll + 1.0f, 3.0f, kRoadWidth - 1.0f};

// Physics layers: what the cars look out for and what the magnet pulls.
inline constexpr int kCarLayer = 8;
inline constexpr int kLooseGarbageLayer = 9;

}  // namespace content::layout
