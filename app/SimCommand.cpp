#include "SimCommand.h"

#include <cmath>
#include <filesystem>
#include <ostream>

#include "GameServices.h"
#include "Options.h"
#include "SessionPlan.h"
#include "SimSettings.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/DateTime.h"

namespace {

constexpr const char* kUsage = R"(usage: citysweep sim [options]

Runs start-up and then frames of the game headless at a fixed step, as fast as
the machine goes, and prints the state: the current world, each world's coins
and levels, the player level, the level-up accumulator and the log.

  --seconds N      simulated seconds to run (default 60)
  --frames N       frames to run instead of seconds
  --step DT        seconds per frame (default 1/60, as the window runs;
                   income is counted per frame, so a larger step is for
                   quick looks, not for balance)
  --seed N         seed of the random source (default 1)
  --save FILE      play on this save file (kept between runs); default: a
                   fresh in-memory store that is gone after the run
  --user-save      play on the player's own save file (under
                   $XDG_DATA_HOME/citysweep/, else ~/.local/share/citysweep/)
  --now DATETIME   local date-time at start, "yyyy-MM-dd HH:mm:ss" (default:
                   the machine's clock); the clock then follows game time
  --resources DIR  folder holding ExcelData/ (default: the build's)
  --policy NAME    who plays: "idle" (default, taps nothing) or "greedy"
                   (claims every level-up, switches to each world as it
                   unlocks, buys the cheapest upgrade or decoration)
  --videos WHICH   for greedy: "all" (default; takes every offered video and
                   waits up to 5 s for one before a level-up or offline
                   claim) or "none" (never watches, claims plainly)
  --sessions N     play N sessions on one save, each --session-minutes
                   long, with --away-minutes between them: each ends as the
                   player leaving, the next starts the game anew and meets
                   the offline reward
  --session-minutes M  length of each session, instead of --seconds
  --away-minutes A     time away between sessions (default 0)
  --timeline FILE  write a CSV row per minute of play (see --every): time,
                   world, player level, level-up bar and its target, every
                   world's coins and levels, coins earned in the interval by
                   source, videos and interstitials shown
  --every SECONDS  play time between two timeline rows (default 60)
  --milestones FILE  write a CSV of when the run reached its milestones
                   (first purchase, each player level and world, each top
                   level, everything bought, longest waits between
                   purchases) and what each world earned by source
  --json           print the report as JSON instead of text
  --help           this text
)";

SimSettings ReadSettings(const Options& options) {
  SimSettings s;
  s.resources = CITYSWEEP_RESOURCE_DIR;
  if (const auto step = options.number("--step", 1e-4, 10)) s.step = static_cast<float>(*step);
  const int lengths =
      options.has("--seconds") + options.has("--frames") + options.has("--session-minutes");
  if (lengths > 1) throw UsageError("give one of --seconds, --frames and --session-minutes");
  if (const auto sessions = options.number("--sessions", 1, 1e5)) {
    s.sessions = static_cast<int>(*sessions);
    if (*sessions != s.sessions) throw UsageError("--sessions: expected a whole number");
  }
  if ((options.has("--sessions") || options.has("--away-minutes")) &&
      !options.has("--session-minutes")) {
    throw UsageError("--sessions and --away-minutes need --session-minutes");
  }
  if (const auto frames = options.number("--frames", 0, 1e9)) {
    s.frames = static_cast<long long>(*frames);
  } else if (const auto minutes = options.number("--session-minutes", 0, 1e5)) {
    s.frames = std::llround(*minutes * 60 / s.step);
  } else {
    const double seconds = options.number("--seconds", 0, 1e7).value_or(60.0);
    s.frames = std::llround(seconds / s.step);
  }
  s.awaySeconds = 60 * options.number("--away-minutes", 0, 1e7).value_or(0.0);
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
  if (const auto videos = options.text("--videos")) {
    if (*videos != "all" && *videos != "none") {
      throw UsageError("--videos: expected all or none, got '" + *videos + "'");
    }
    if (!s.greedy) throw UsageError("--videos is for --policy greedy");
    s.videos = *videos == "all" ? GreedyPolicy::Videos::All : GreedyPolicy::Videos::None;
  }
  if (const auto timeline = options.text("--timeline")) s.timeline = *timeline;
  if (const auto milestones = options.text("--milestones")) s.milestones = *milestones;
  if (const auto every = options.number("--every", 1e-3, 1e7)) {
    if (!s.timeline) throw UsageError("--every is for --timeline");
    s.timelineEvery = *every;
  }
  return s;
}

}  // namespace

int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SimSettings settings;
  if (const auto status = ReadCommandLine(
          "sim", args,
          {.valued = {"--seconds", "--frames", "--step", "--seed", "--save", "--now", "--resources",
                      "--policy", "--videos", "--sessions", "--session-minutes", "--away-minutes",
                      "--timeline", "--every", "--milestones"},
           .switches = {"--json", "--user-save", "--help"}},
          kUsage, out, err, [&](const Options& options) {
            settings = ReadSettings(options);
            RequireResources(settings.resources);
          })) {
    return *status;
  }

  if (settings.userSave) {
    try {
      settings.save = platform::SqliteStore::PreparedDefaultPath();
    } catch (const std::exception& e) {
      err << "citysweep sim: " << e.what() << '\n';
      return 1;
    }
  }
  return PlaySessions(settings, out, err);
}
