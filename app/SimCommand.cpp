#include "SimCommand.h"

#include <cmath>
#include <filesystem>
#include <ostream>

#include "GameServices.h"
#include "GreedyPolicy.h"
#include "Options.h"
#include "StateReport.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"

namespace {

constexpr const char* kUsage = R"(usage: citysweep sim [options]

Runs start-up and then frames of the game headless at a fixed step, as fast as
the machine goes, and prints the state: the current world, each world's coins
and levels, the player level, the level-up accumulator and the log.

  --seconds N      simulated seconds to run (default 60)
  --frames N       frames to run instead of seconds
  --step DT        seconds per frame (default 1/60)
  --seed N         seed of the random source (default 1)
  --save FILE      play on this save file (kept between runs); default: a
                   fresh in-memory store that is gone after the run
  --user-save      play on the player's own save file (under
                   $XDG_DATA_HOME/citysweep/, else ~/.local/share/citysweep/)
  --now DATETIME   local date-time at start, "yyyy-MM-dd HH:mm:ss" (default:
                   the machine's clock); the clock then follows game time
  --resources DIR  folder holding ExcelData/ (default: the build's)
  --policy NAME    who plays: "idle" (default, taps nothing) or "greedy"
                   (claims every level-up, takes every video, switches to
                   each world as it unlocks, buys the cheapest upgrade)
  --json           print the report as JSON instead of text
  --help           this text
)";

struct Settings {
  long long frames = 0;
  float step = 1.0f / 60.0f;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> save;
  bool userSave = false;
  platform::DateTime start;
  std::filesystem::path resources = CITYSWEEP_RESOURCE_DIR;
  bool json = false;
  bool greedy = false;
};

Settings ReadSettings(const Options& options) {
  Settings s;
  if (const auto step = options.number("--step", 1e-4, 10)) s.step = static_cast<float>(*step);
  if (options.has("--seconds") && options.has("--frames")) {
    throw UsageError("give --seconds or --frames, not both");
  }
  if (const auto frames = options.number("--frames", 0, 1e9)) {
    s.frames = static_cast<long long>(*frames);
  } else {
    const double seconds = options.number("--seconds", 0, 1e7).value_or(60.0);
    s.frames = std::llround(seconds / s.step);
  }
  if (const auto seed = options.number("--seed", 0, 9007199254740992.0)) {
    s.seed = static_cast<std::uint64_t>(*seed);
  }
  if (const auto save = options.text("--save")) s.save = *save;
  s.userSave = options.has("--user-save");
  if (s.save && s.userSave) throw UsageError("give --save or --user-save, not both");
  if (const auto now = options.text("--now")) {
    const auto parsed = platform::DateTime::Parse(*now);
    if (!parsed) throw UsageError("--now: expected \"yyyy-MM-dd HH:mm:ss\", got '" + *now + "'");
    s.start = *parsed;
  } else {
    s.start = platform::Clock::Now();
  }
  if (const auto resources = options.text("--resources")) s.resources = *resources;
  s.json = options.has("--json");
  if (const auto policy = options.text("--policy")) {
    if (*policy != "idle" && *policy != "greedy") {
      throw UsageError("--policy: expected idle or greedy, got '" + *policy + "'");
    }
    s.greedy = *policy == "greedy";
  }
  return s;
}

}  // namespace

int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Settings settings;
  if (const auto status = ReadCommandLine("sim", args,
                                          {.valued = {"--seconds", "--frames", "--step", "--seed",
                                                      "--save", "--now", "--resources", "--policy"},
                                           .switches = {"--json", "--user-save", "--help"}},
                                          kUsage, out, err, [&](const Options& options) {
                                            settings = ReadSettings(options);
                                            RequireResources(settings.resources);
                                          })) {
    return *status;
  }

  platform::ResetClassWideState();
  try {
    if (settings.userSave) settings.save = platform::SqliteStore::PreparedDefaultPath();
    StartGameServices(settings.save, settings.resources, settings.seed);
  } catch (const std::exception& e) {
    err << "citysweep sim: " << e.what() << '\n';
    return 1;
  }
  // What the window shows as a notice about the save.
  for (const std::string& notice : platform::PlayerPrefs::store().notices()) {
    err << "citysweep sim: " << notice << '\n';
  }
  const platform::DateTime start = settings.start;
  platform::Clock::Set(
      [start] { return start + platform::TimeSpan::FromSeconds(platform::Time::time()); });

  {
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    platform::GameObject* ui = scene.Find("UIRoot");
    std::optional<GreedyPolicy> player;
    if (settings.greedy && ui) player.emplace(*ui);
    for (long long frame = 0; frame < settings.frames; ++frame) {
      scene.Step(settings.step);
      if (player) player->Act();
    }
    // The run ends as a player leaving the game.
    scene.ApplicationQuit();
    const StateReport report =
        StateReport::Capture(platform::Time::time(), platform::Time::frameCount(), ui);
    if (settings.json) {
      report.WriteJson(out);
    } else {
      report.WriteText(out);
    }
  }
  platform::ResetClassWideState();
  return 0;
}
