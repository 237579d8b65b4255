#pragma once

#include <string>

// The game's shared enumerations. Value names are stored and shown, so they
// keep their exact letters.

enum class SecenesType { None = 0, World_1 = 1, World_2 = 2, World_3 = 3, World_4 = 4 };

enum class WatchVedioType {
  None = 0,
  MinuteReward = 1,
  SpeedReward = 2,
  ThreReward = 3,
  UFOReward = 4,
  OfflineReward = 5
};

enum class ItemType { m_iToolslv = 0, m_iSpeedlv = 1, m_iGarbagelv = 2 };

enum class TimeType { None = 0, FiveMinutes = 1, FifteenMinutes = 2 };

// The name of a world value: "World_1" … "World_4", "None".
std::string SecenesTypeName(SecenesType type);
