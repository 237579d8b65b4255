#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/InputRecording.h"
#include "platform/store/KeyValueStore.h"

namespace platform {
class Scene;
}

// A recording read and checked, with the save it starts from.
struct LoadedReplay {
  platform::InputRecording recording;
  platform::StoreEntries startSave;
  std::string notice;  // what the player should know before it plays; empty: nothing
};

// A recording that must not be played: its message says why.
class ReplayRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a recording differs from this build: its format, each table file that
// differs or is missing on one side, the ad key's validity. One line each.
std::vector<std::string> DifferencesFromBuild(const platform::RecordingHeader& header,
                                              const std::map<std::string, std::string>& tables,
                                              bool adKeyValid);

// Reads the recording and its start save (a copy beside it, "<stem>.save.db"
// or else the name the header stores, left as it is) and checks them against
// the build's tables in `resources` and its ad key. A last line cut short is
// left out, said in the notice.
// Throws ReplayRefused for a damaged recording, a start save that is missing
// or does not match its hash, and (unless `force`) any difference from the
// build.
LoadedReplay LoadReplay(const std::filesystem::path& file, const std::filesystem::path& resources,
                        bool force);

// Makes the engine ready to play the recording again: a fresh in-memory
// store holding the start save (so no save file is written), the resources,
// the seed, the clock following game time from the recorded start, the
// recorded window size.
void StartReplayServices(const LoadedReplay& replay, const std::filesystem::path& resources);

// Plays the recording's inputs into the built scene headless, frame by frame
// at the recorded step, until the window was closed, the game asked to quit
// or the recording ends; then ends the scene as the player leaving. Returns
// the frames run. `ran`, when given, hears of each frame run.
std::int64_t PlayHeadless(platform::Scene& scene, const platform::InputRecording& recording,
                          const std::function<void(std::int64_t)>& ran = {});
