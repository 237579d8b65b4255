#include "SessionPlan.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <unordered_map>

#include "BalanceRecorder.h"
#include "GameServices.h"
#include "ProgressLine.h"
#include "SaveAway.h"
#include "StateReport.h"
#include "content/PlayerScene.h"
#include "content/UiContent.h"
#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"

namespace {

// A file the run writes as it goes; throws naming it when it cannot be made.
std::unique_ptr<std::ofstream> OpenOutput(const std::optional<std::filesystem::path>& path) {
  if (!path) return nullptr;
  auto file = std::make_unique<std::ofstream>(*path);
  if (!*file) throw std::runtime_error("cannot write " + path->string());
  return file;
}

// A fresh process state holds nothing: an in-memory save is carried across
// the restart by hand, as the file would carry it.
std::unordered_map<std::string, platform::StoredValue> KeptInMemory() {
  // Only an in-memory store needs carrying. The map is returned by value, so it outlives the reset
  // that follows in StartProcess.
  if (const auto* memory =
          dynamic_cast<const platform::MemoryStore*>(&platform::PlayerPrefs::store())) {
    return memory->values();
  }
  return {};
}

void StartProcess(const SimOptions& options, std::uint64_t seed,
                  const std::unordered_map<std::string, platform::StoredValue>& kept) {
  platform::ResetClassWideState();
  StartGameServices(options.save, options.resources, seed);
  if (!options.save) {
    auto store = std::make_unique<platform::MemoryStore>();
    for (const auto& [key, value] : kept) store->Set(key, value);
    platform::PlayerPrefs::Use(std::move(store));
  }
}

}  // namespace

int PlaySessions(const SimOptions& options, std::ostream& out, std::ostream& err,
                 bool errIsTerminal, SoundDeviceOpener openSound) {
  std::unique_ptr<std::ofstream> timeline, milestones;
  try {
    timeline = OpenOutput(options.timeline);
    milestones = OpenOutput(options.milestones);
  } catch (const std::exception& e) {
    err << "citysweep sim: " << e.what() << '\n';
    return 1;
  }
  std::optional<BalanceRecorder> recorder;
  if (timeline || milestones) recorder.emplace(timeline.get(), options.timelineEvery);

  const long long sessionFrames = options.FrameCount();
  // Frames of a float step add up to a few microseconds more than the
  // session's length; the sessions are planned on whole milliseconds so that
  // the time away is what was asked for.
  const double sessionSeconds =
      std::round(static_cast<double>(sessionFrames) * options.step * 1000.0) / 1000.0;
  platform::ResetClassWideState();  // the machine's clock, not one a caller left set
  platform::DateTime begin = options.now.value_or(platform::Clock::Now());
  std::optional<SaveAway> away;
  std::optional<ProgressLine> progress;
  if (errIsTerminal && !options.quiet) {
    progress.emplace(err, sessionFrames * options.sessions, options.step);
  }
  long long frames = 0;
  for (int session = 0; session < options.sessions; ++session) {
    try {
      StartProcess(options, options.seed + static_cast<std::uint64_t>(session),
                   session ? KeptInMemory() : decltype(KeptInMemory()){});
    } catch (const std::exception& e) {
      err << "citysweep sim: " << e.what() << '\n';
      return 1;
    }
    const std::optional<platform::DateTime> leftAt = SaveAway::StoredLeaveTime();
    if (session == 0 && !options.now) begin = StartAfterLeaving(begin, leftAt);
    const platform::DateTime start =
        begin + platform::TimeSpan::FromSeconds(sessionSeconds * session +
                                                options.awayMinutes * 60 * session);
    FollowGameTimeFrom(start);
    away.reset();
    if (leftAt) away = SaveAway{*leftAt, start};
    // What the window shows as a notice about the save.
    for (const std::string& notice : platform::PlayerPrefs::store().notices()) {
      err << "citysweep sim: " << notice << '\n';
    }
    std::shared_ptr<void> sound;
    if (options.sound) sound = openSound();
    const auto paceFrom = std::chrono::steady_clock::now();
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    platform::GameObject* ui = scene.Find(content::kCanvasName);
    std::optional<GreedyPolicy> player;
    if (options.policy == SimPolicy::Greedy && ui) player.emplace(*ui, options.videos);
    if (recorder) recorder->SessionStarted(static_cast<double>(frames) * options.step);
    for (long long frame = 0; frame < sessionFrames; ++frame) {
      scene.Step(options.step);
      const double seconds = static_cast<double>(++frames) * options.step;
      if (recorder) recorder->Stepped(seconds);
      const bool tapped = player && player->Act();
      if (recorder) recorder->Acted(seconds, tapped);
      if (progress) progress->Update(frames);
      if (sound) {
        std::this_thread::sleep_until(
            paceFrom +
            std::chrono::duration<double>(static_cast<double>(frame + 1) * options.step));
      }
    }
    // A session ends as a player leaving the game.
    scene.ApplicationQuit();
    // A save that stopped being written ends the run, saying why.
    const bool saveFailed = platform::PlayerPrefs::store().commitFailure().has_value();
    if (saveFailed)
      err << "citysweep sim: " << *platform::PlayerPrefs::store().commitFailure() << '\n';
    if (!saveFailed && session + 1 < options.sessions) {
      if (recorder) recorder->SessionEnded();
      continue;
    }
    progress.reset();
    const double seconds = static_cast<double>(frames) * options.step;
    if (recorder) recorder->Finish(seconds, milestones.get());
    StateReport report = StateReport::Capture(seconds, frames, ui);
    report.away = away;
    WriteStateReport(report, options, out);
    if (saveFailed) {
      platform::ResetClassWideState();
      return 1;
    }
  }
  platform::ResetClassWideState();
  return 0;
}

void WriteStateReport(const StateReport& report, const SimOptions& options, std::ostream& out) {
  // With both JSON flags given, the compact form wins.
  if (options.json || options.jsonCompact) {
    report.WriteJson(out, options.jsonCompact);
  } else {
    report.WriteText(out, options.log);
  }
}
