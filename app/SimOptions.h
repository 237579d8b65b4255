#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>

#include "GreedyPolicy.h"
#include "platform/time/DateTime.h"
#include "platform/time/FrameStep.h"

enum class SimPolicy { Idle, Greedy };
// Which log lines the text report prints.
enum class LogShown { All, Warnings, None };

// Everything `citysweep sim` is told on its command line.
struct SimOptions {
  std::optional<double> seconds;  // neither this nor frames: 60 s
  std::optional<long long> frames;
  float step = platform::kFrameStep;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> save;  // none: a fresh in-memory store
  bool userSave = false;
  std::optional<platform::DateTime> now;  // none: the machine's clock
  std::filesystem::path resources = CITYSWEEP_RESOURCE_DIR;
  SimPolicy policy = SimPolicy::Idle;
  bool json = false;
  bool jsonCompact = false;
  LogShown log = LogShown::Warnings;
  bool quiet = false;
  // Play the sound on the sound device, the run paced to the wall clock.
  bool sound = false;
  GreedyPolicy::Videos videos = GreedyPolicy::Videos::All;
  // Sessions on one save, each FrameCount() long, with this much time away between them.
  int sessions = 1;
  std::optional<double> sessionMinutes;
  double awayMinutes = 0;
  std::optional<std::filesystem::path> timeline;
  double timelineEvery = 60;  // seconds of play between two timeline rows
  std::optional<std::filesystem::path> milestones;
  std::optional<std::filesystem::path> replay;  // a recording to play instead of a run
  bool force = false;

  // Frames of one session.
  long long FrameCount() const;
};

// Declares every option of `citysweep sim` into `options`: the one place a
// new sim option goes.
void DeclareSimOptions(CLI::App& app, SimOptions& options);
