/*
 * Loads a recording, checks that this build can repeat it, and plays it without a window.
 * LoadReplay does the reading and refusing and starts no services; StartReplayServices then sets
 * up the store, seed, clock and screen from the header; PlayHeadless steps a scene that the caller
 * has built after that. A refusal is thrown as ReplayRefused with a message meant for the user.
 */
#include "Replay.h"

#include <memory>

#include "GameServices.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/ReplayFeed.h"
#include "platform/device/Screen.h"
#include "platform/outside/AdAppKey.h"
#include "platform/resources/TableHashes.h"
#include "platform/scene/Scene.h"
#include "platform/store/StoreCopy.h"
#include "platform/time/Time.h"
#include "render/InputDispatcher.h"

// Returns one line for each difference, and an empty list when the recording matches. It collects
// them all instead of stopping at the first, so that a refusal can show the full list.
std::vector<std::string> DifferencesFromBuild(const platform::RecordingHeader& header,
                                              const std::map<std::string, std::string>& tables,
                                              bool adKeyValid) {
  std::vector<std::string> differences;
  if (header.format != platform::kRecordingFormat) {
    differences.push_back("format " + std::to_string(header.format) + ", this build reads " +
                          std::to_string(platform::kRecordingFormat));
  }
  for (const auto& [name, hash] : header.tables) {
    const auto built = tables.find(name);
    if (built == tables.end()) {
      differences.push_back("table " + name + ": not in this build");
    } else if (built->second != hash) {
      differences.push_back("table " + name + ": differs from this build's");
    }
  }
  // The second pass finds tables that only this build has; the first pass, over the header's
  // tables, cannot see those.
  for (const auto& [name, hash] : tables) {
    if (!header.tables.contains(name)) {
      differences.push_back("table " + name + ": not in the recording");
    }
  }
  if (header.adKeyValid != adKeyValid) {
    differences.push_back(std::string("ad application key: ") +
                          (header.adKeyValid ? "valid" : "invalid") + " when recorded, " +
                          (adKeyValid ? "valid" : "invalid") + " now");
  }
  return differences;
}

namespace {

// The start save beside the recording: by the recording's own stem, so that
// a recording renamed with its save still finds it, else by the stored name.
std::filesystem::path FindStartSave(const std::filesystem::path& file, const std::string& stored) {
  // For "runs/a.jsonl" this is "runs/a.save.db". The stored name is looked for in the same folder,
  // so a recording can be moved as long as its save moves with it.
  const std::filesystem::path byStem = file.parent_path() / (file.stem().string() + ".save.db");
  const std::filesystem::path byName = file.parent_path() / stored;
  if (std::filesystem::exists(byStem)) return byStem;
  if (std::filesystem::exists(byName)) return byName;
  std::string looked = byStem.string();
  if (byName != byStem)
    looked += " (by the recording's name) or " + byName.string() + " (as stored)";
  throw ReplayRefused("the recording's start save: no such save file " + looked);
}

}  // namespace

LoadedReplay LoadReplay(const std::filesystem::path& file, const std::filesystem::path& resources,
                        bool force) {
  LoadedReplay replay;
  try {
    replay.recording = platform::ReadInputRecording(file);
  } catch (const platform::RecordingError& e) {
    throw ReplayRefused(e.what());
  }
  if (const auto cut = replay.recording.cutShort) {
    replay.notice = file.string() + ":" + std::to_string(*cut) +
                    ": the last line was cut short as it was written; playing up to line " +
                    std::to_string(*cut - 1);
  }
  const platform::RecordingHeader& header = replay.recording.header;
  const auto differences = DifferencesFromBuild(header, platform::TableHashes(resources),
                                                platform::IsValidAdAppKey(platform::AdAppKey()));
  // `force` gets past these differences only. An unreadable recording, a missing start save or a
  // wrong hash is refused regardless.
  if (!differences.empty() && !force) {
    // The header's line, so that each difference reads as FILE:LINE: as a compiler's would.
    const std::string at = file.string() + ":1: ";
    std::string message = at + "recorded with another build (--force plays it anyway)";
    for (const std::string& line : differences) message += "\n" + at + line;
    throw ReplayRefused(message);
  }
  if (header.save) {
    const std::filesystem::path save = FindStartSave(file, *header.save);
    try {
      replay.startSave = platform::ReadStoreCopy(save);
    } catch (const std::exception& e) {
      throw ReplayRefused("the recording's start save: " + std::string(e.what()));
    }
    // The hash in the header ties the recording to the exact save it began with. Other starting
    // values would make the same taps lead somewhere else.
    if (platform::StoreHash(replay.startSave) != header.saveHash) {
      throw ReplayRefused("the recording's start save " + save.string() +
                          " does not match the hash in " + file.string());
    }
  }
  return replay;
}

// The order matters: the services start without a file, the start save's entries are then put in,
// and the clock is set to the recorded start. The seed and the size come from the header too. Call
// this before building the scene.
void StartReplayServices(const LoadedReplay& replay, const std::filesystem::path& resources) {
  const platform::RecordingHeader& header = replay.recording.header;
  StartGameServices(std::nullopt, resources, header.seed);
  PlayOnCopy(replay.startSave);
  FollowGameTimeFrom(header.start);
  platform::Screen::SetSize(header.width, header.height);
}

// Returns how many frames were stepped. The scene must be built already, and the caller's `ran`,
// if there is one, is told the count so far after each frame: 1 after the first.
std::int64_t PlayHeadless(platform::Scene& scene, const platform::InputRecording& recording,
                          const std::function<void(std::int64_t)>& ran) {
  platform::ReplayFeed feed(recording);
  render::InputDispatcher input(scene);
  std::int64_t frames = 0;
  for (;; ++frames) {
    // Input due at a frame is delivered before that frame is stepped. If it closes the window, the
    // loop ends without stepping, so closing at frame 5 returns 5, for frames 0 to 4.
    for (const platform::RecordedInput& recorded : feed.Due(frames)) input.Deliver(recorded.input);
    if (input.closed() || feed.Ended(frames)) break;
    platform::Input::BeginFrame();
    scene.Step(recording.header.step);
    if (ran) ran(frames + 1);
    if (platform::Application::quitRequested()) {
      // The frame that asked to quit has been stepped, but the break skips the loop's own
      // increment, so it is counted here.
      ++frames;
      break;
    }
  }
  // Reached from each way out of the loop, so the scene is told of the quit however the recording
  // ends.
  scene.ApplicationQuit();
  return frames;
}
