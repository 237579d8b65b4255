#pragma once

#include <string>

// The game's shared enumerations. Value names are stored and shown, so they
// keep their exact letters.

enum class WorldId { None = 0, World_1 = 1, World_2 = 2, World_3 = 3, World_4 = 4 };

enum class WatchVideoType {
  None = 0,
  MinuteReward = 1,
  SpeedReward = 2,
  TripleReward = 3,
  UFOReward = 4,
  OfflineReward = 5
};

enum class ItemType { ToolsLevel = 0, SpeedLevel = 1, GarbageLevel = 2 };

enum class TimeType { None = 0, FiveMinutes = 1, FifteenMinutes = 2 };

enum class Ornamental { none = 0, streetlamp = 1, bus = 2 };

enum class venueType { none = 0, character = 1 };

// The colour of a city speed boost: white for the tap, yellow for the video.
enum class fireworksType { white = 0, yellow = 1 };

enum class AndroidFeedbackType {
  VeryStrong = 0,
  Strong = 1,
  Mid = 2,
  Weak = 3,
  Notify = 4,
  Success = 5,
  Failure = 6
};

// The ids of the tip signs on the tiles: speed boost running, double income
// running.
inline constexpr int kSpeedTip = 1;
inline constexpr int kDoubleIncomeTip = 2;

// The names of values as the store keys use them.
std::string WorldIdName(WorldId type);        // "World_1" … "World_4", "None"
std::string OrnamentalName(Ornamental type);  // "none", "streetlamp", "bus"
std::string venueTypeName(venueType type);    // "none", "character"
