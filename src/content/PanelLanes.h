#pragma once

// The main screen's upper bands, in reference canvas units down from the
// canvas's top edge, which the road never reaches on any screen shape: the
// top bar, the flying bonus's lane under it, then the row of icon buttons.
namespace content::lanes {

inline constexpr float kTopBarHeight = 260.0f;
inline constexpr float kBonusLaneMiddle = 355.0f;
inline constexpr float kBonusLaneHeight = 150.0f;
inline constexpr float kButtonRowMiddle = 520.0f;
inline constexpr float kRowButtonSize = 130.0f;

}  // namespace content::lanes
