#pragma once

// The simple analytics event ids the game sends through
// VessaHelper::Vessa_EventStatistics. The "_lv" and "level" ids are
// prefixes: the level follows in decimal.
namespace SDKConstant {

inline constexpr const char* REWARDVIDEO_SPEED = "rewardvideo_speed";
inline constexpr const char* REWARDVIDEO_COIN5MIN = "rewardvideo_coin5min";
inline constexpr const char* REWARDVIDEO_COIN15MIN = "rewardvideo_coin15min";
inline constexpr const char* REWARDVIDEO_LEVELUP = "rewardvideo_levelup";
inline constexpr const char* REWARDVIDEO_UFO = "rewardvideo_ufo";
inline constexpr const char* INTERSTITIAL_LEVELUP = "Interstitial_levelup";
inline constexpr const char* WORLD1_GARBAGE = "world1_garbage_lv";
inline constexpr const char* WORLD1_SPEED = "world1_speed_lv";
inline constexpr const char* WORLD1_TOOLS = "world1_tools_lv";
inline constexpr const char* LEVEL = "level";

}  // namespace SDKConstant
