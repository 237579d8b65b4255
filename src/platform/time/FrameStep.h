#pragma once

namespace platform {

// Every front end advances the scene in steps of this length by default, the
// rate a phone's display runs at.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameStep = 1.0f / kFramesPerSecond;

}  // namespace platform
