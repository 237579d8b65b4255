#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "ScreenReport.h"
#include "platform/device/Log.h"

// What a headless run leaves behind, read from the store and the log.
struct StateReport {
  struct World {
    std::string name;
    float coins = 0;
    std::string coinsText;
    int toolsLevel = 1;
    int speedLevel = 1;
    int garbageLevel = 1;
  };

  double seconds = 0;
  long long frames = 0;
  std::string currentWorld;
  std::vector<World> worlds;
  int playerLevel = 1;
  float levelUpAccumulator = 0;
  std::optional<int> offlineRewardId;
  std::vector<platform::LogLine> log;
  std::size_t logDropped = 0;  // older lines the log no longer holds
  std::optional<ScreenReport> screen;  // when the run had an interface

  // Reads the state as it stands now; the screen too when an interface is given.
  static StateReport Capture(double seconds, long long frames,
                             const platform::GameObject* interfaceRoot = nullptr);

  void WriteText(std::ostream& out) const;
  void WriteJson(std::ostream& out) const;
};
