#pragma once

// The main screen's bands that the road never reaches on any screen shape,
// in reference canvas units. Down from the canvas's top edge: the top bar,
// the flying bonus's lane, then the row of icon buttons with the coin offer
// at its right end and the double income's countdown under that offer; the
// road may begin 692 down. Up from the bottom edge: the upgrade cards to
// 300, then the park's lane, where the road may begin 502 up.
namespace content::lanes {

inline constexpr float kTopBarHeight = 260.0f;
inline constexpr float kBonusLaneMiddle = 355.0f;
inline constexpr float kBonusLaneHeight = 150.0f;
inline constexpr float kButtonRowMiddle = 520.0f;
inline constexpr float kRowButtonSize = 130.0f;
inline constexpr float kCountdownMiddle = 641.0f;
inline constexpr float kParkLaneMiddle = 401.0f;

}  // namespace content::lanes
