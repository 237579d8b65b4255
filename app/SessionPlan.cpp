#include "SessionPlan.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <unordered_map>

#include "BalanceRecorder.h"
#include "GameServices.h"
#include "StateReport.h"
#include "content/PlayerScene.h"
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
  if (const auto* memory =
          dynamic_cast<const platform::MemoryStore*>(&platform::PlayerPrefs::store())) {
    return memory->values();
  }
  return {};
}

void StartProcess(const SimSettings& settings, std::uint64_t seed,
                  const std::unordered_map<std::string, platform::StoredValue>& kept,
                  platform::DateTime start) {
  platform::ResetClassWideState();
  StartGameServices(settings.save, settings.resources, seed);
  if (!settings.save) {
    auto store = std::make_unique<platform::MemoryStore>();
    for (const auto& [key, value] : kept) store->Set(key, value);
    platform::PlayerPrefs::Use(std::move(store));
  }
  platform::Clock::Set(
      [start] { return start + platform::TimeSpan::FromSeconds(platform::Time::time()); });
}

}  // namespace

int PlaySessions(const SimSettings& settings, std::ostream& out, std::ostream& err) {
  std::unique_ptr<std::ofstream> timeline, milestones;
  try {
    timeline = OpenOutput(settings.timeline);
    milestones = OpenOutput(settings.milestones);
  } catch (const std::exception& e) {
    err << "citysweep sim: " << e.what() << '\n';
    return 1;
  }
  std::optional<BalanceRecorder> recorder;
  if (timeline || milestones) recorder.emplace(timeline.get(), settings.timelineEvery);

  const double sessionSeconds = static_cast<double>(settings.frames) * settings.step;
  long long frames = 0;
  for (int session = 0; session < settings.sessions; ++session) {
    const double away = settings.awaySeconds * session;
    const platform::DateTime start =
        settings.start + platform::TimeSpan::FromSeconds(sessionSeconds * session + away);
    try {
      StartProcess(settings, settings.seed + static_cast<std::uint64_t>(session),
                   session ? KeptInMemory() : decltype(KeptInMemory()){}, start);
    } catch (const std::exception& e) {
      err << "citysweep sim: " << e.what() << '\n';
      return 1;
    }
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    platform::GameObject* ui = scene.Find("UIRoot");
    std::optional<GreedyPolicy> player;
    if (settings.greedy && ui) player.emplace(*ui, settings.videos);
    if (recorder) recorder->SessionStarted(static_cast<double>(frames) * settings.step);
    for (long long frame = 0; frame < settings.frames; ++frame) {
      scene.Step(settings.step);
      const double seconds = static_cast<double>(++frames) * settings.step;
      if (recorder) recorder->Stepped(seconds);
      const bool tapped = player && player->Act();
      if (recorder) recorder->Acted(seconds, tapped);
    }
    // A session ends as a player leaving the game.
    scene.ApplicationQuit();
    const bool last = session + 1 == settings.sessions;
    if (!last) {
      if (recorder) recorder->SessionEnded();
      continue;
    }
    const double seconds = static_cast<double>(frames) * settings.step;
    if (recorder) recorder->Finish(seconds, milestones.get());
    const StateReport report = StateReport::Capture(seconds, frames, ui);
    if (settings.json) {
      report.WriteJson(out);
    } else {
      report.WriteText(out);
    }
  }
  platform::ResetClassWideState();
  return 0;
}
