#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "SaveAway.h"
#include "ScreenReport.h"
#include "SimOptions.h"
#include "platform/device/Log.h"

// What a headless run leaves behind, read from the store and the log.
struct StateReport {
  struct World {
    std::string name;
    float coins = 0;
    std::string coinsText;  // as the game shows the amount
    int toolsLevel = 1;
    int speedLevel = 1;
    int garbageLevel = 1;
    int streetlampLevel = 1;
    int busLevel = 1;
  };
  struct LevelBar {
    float fill = 0;                   // 0 to 1
    std::string text;                 // the bar's label, "37 / 100"
    float collected = 0;              // the level-up accumulator
    std::optional<long long> needed;  // coins the current level needs
  };
  struct OfflineReward {
    int id = 0;
    float awayMoreThan = 0;  // seconds
    float plain = 0;         // collected as it is
    float video = 0;         // collected after a rewarded video
  };

  double seconds = 0;
  long long frames = 0;
  std::string currentWorld;
  std::vector<World> worlds;
  int playerLevel = 1;
  LevelBar levelBar;
  std::optional<OfflineReward> offlineReward;
  std::optional<SaveAway> away;  // none: a save never left
  std::vector<platform::LogLine> log;
  std::size_t logDropped = 0;          // older lines the log no longer holds
  std::optional<ScreenReport> screen;  // when the run had an interface

  // Reads the state as it stands now; the screen too when an interface is given.
  static StateReport Capture(double seconds, long long frames,
                             const platform::GameObject* interfaceRoot = nullptr);

  void WriteText(std::ostream& out, LogShown shown = LogShown::Warnings) const;
  // Indented, or on one line when `compact`; values that are not finite are null.
  void WriteJson(std::ostream& out, bool compact = false) const;
};
