#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "GreedyPolicy.h"
#include "platform/time/DateTime.h"

// What `citysweep sim` was asked to do, as read from its command line.
struct SimSettings {
  long long frames = 0;  // per session
  float step = 1.0f / 60.0f;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> save;
  bool userSave = false;
  platform::DateTime start;
  std::filesystem::path resources;
  bool json = false;
  bool greedy = false;
  GreedyPolicy::Videos videos = GreedyPolicy::Videos::All;
  // Sessions on one save, each `frames` long, with this much time away between them.
  int sessions = 1;
  double awaySeconds = 0;
  std::optional<std::filesystem::path> timeline;
  double timelineEvery = 60;
  std::optional<std::filesystem::path> milestones;
};
