#pragma once

#include <map>
#include <string>

#include "core/SharedTypes.h"

// Every key the game stores. Per-world keys are a prefix followed by the
// current world's name, read anew at each access.
namespace StoreKeys {

inline constexpr const char* WorldId = "SecenesType";
inline constexpr const char* DefaultWorld = "World_1";
inline constexpr const char* CurrentCoinsPrefix = "currentCoins_";
inline constexpr const char* Percent = "percent";
inline constexpr const char* CurrentLv = "CurrentLv";
inline constexpr const char* ToolsLvPrefix = "m_iToolsLv_";
inline constexpr const char* SpeedLvPrefix = "m_iSpeedLv_";
inline constexpr const char* GarbageLvPrefix = "m_iGarbagelv_";
inline constexpr const char* OfflineRewardDataTime = "OfflineRewardDataTime";
inline constexpr const char* MinuteRewardPrefix = "MinuteReward_";
inline constexpr const char* IsPlayAdFivePrefix = "IsPlayAdFive_";
inline constexpr const char* IsPlayAdFifteenPrefix = "IsPlayAdFifftte_";
inline constexpr const char* IsAudioOnOff = "IsAudioOnOff";
inline constexpr const char* IsVibrationOnOff = "IsVibrationOnOff";
inline constexpr const char* EventPopAdCount = "Event_PopAdCount";
inline constexpr const char* EventVideoPopAdCount = "Event_VedioPopAdCount";
inline constexpr const char* EventStatisticsTimer = "EventStatistics_Timer";

// The kind of value each key holds, in the order of platform::StoredValue's kinds.
enum class KeyKind { Int, Float, Text };
// Every key the game stores, in each of the four worlds, with its kind.
const std::map<std::string, KeyKind>& AllKeys();

// The name of the current world, "World_1" when none is stored; valid until
// the next write to the store.
const std::string& CurrentWorld();
// `prefix` + the current world's name. Each key is built once and kept for
// the life of the process, as the game asks for some every frame.
const std::string& WorldKey(const char* prefix);
// `prefix` + the given world's name.
const std::string& WorldKey(const char* prefix, const std::string& world);
// A decoration's level in the given world, "streetlamp_World_2".
const std::string& DecorationLevelKey(Ornamental kind, ::WorldId world);
// A venue's level in the given world, "character_World_1".
const std::string& VenueLevelKey(venueType kind, ::WorldId world);

}  // namespace StoreKeys
