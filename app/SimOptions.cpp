/*
 * Declares the options of `sim` on a CLI11 app so that parsing writes straight into a SimOptions,
 * and turns the chosen length into a frame count. Most rules between options are declared on the
 * options themselves, through the pointers that the declaring functions keep and pass on. The
 * order of declaration matters for that reason: an option must exist before another can exclude
 * it, need it or look it up by name. The app holds references into `options`, which therefore has
 * to outlive the parse.
 */
#include "SimOptions.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "RunOptions.h"

namespace {

constexpr const char* kDescription =
    "Runs start-up and then frames of the game headless at a fixed step, as fast as\n"
    "the machine goes, closes the game as a player leaving it, and prints the state:\n"
    "the current world, each world's coins, upgrade and decoration levels, the player\n"
    "level and level bar, the offline reward and the log.";

constexpr const char* kFooter =
    "A run longer than a few seconds shows its progress on standard error when that\n"
    "is a terminal. Runs are deterministic for a --seed and a --now.";

// An option taking one of the words of `choices`, listed in their order.
template <typename Value>
CLI::Option* AddChoice(CLI::App& app, const std::string& name, Value& value,
                       const std::vector<std::pair<std::string, Value>>& choices,
                       const std::string& help) {
  std::vector<std::string> words;
  for (const auto& choice : choices) words.push_back(choice.first);
  std::string listed;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Two words give "idle or greedy"; three give "all, warnings or none". The last word takes "
    // or ", the first takes nothing and those between take a comma.
    listed += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  }
  // CLI11 takes an empty result as accepted and any other text as the error. The lists are
  // captured by copy because the validator runs long after this function has returned.
  const CLI::Validator isChoice(
      [words, listed](const std::string& word) -> std::string {
        for (const std::string& choice : words) {
          if (choice == word) return "";
        }
        return "expected " + listed + ", got '" + word + "'";
      },
      "");
  return app
      .add_option_function<std::string>(
          name,
          [&value, choices](const std::string& word) {
            // The check has already refused unknown words, so one choice matches here. `value` is
            // captured by reference and is not touched when the option is absent, which leaves the
            // default from SimOptions in place.
            for (const auto& [choice, meaning] : choices) {
              if (choice == word) value = meaning;
            }
          },
          help)
      ->check(isChoice)
      ->type_name(CLI::detail::join(words, "|"));
}

// `seconds` and `frames` come in as pointers so that --session-minutes can exclude both: a
// session's length has one source. --sessions and --away-minutes in turn need --session-minutes,
// so a plain --seconds run stays a single session.
void DeclareSessionOptions(CLI::App& app, SimOptions& options, CLI::Option* seconds,
                           CLI::Option* frames) {
  // Stored through a callback because the target is an optional: unset means the option was not
  // given, which FrameCount() relies on.
  CLI::Option* minutes =
      app.add_option_function<double>(
             "--session-minutes", [&options](double value) { options.sessionMinutes = value; },
             "length of each session, instead of --seconds")
          ->type_name("M")
          ->check(NumberIn(0, 1e5))
          ->excludes(seconds)
          ->excludes(frames);
  app.add_option("--sessions", options.sessions,
                 "play N sessions on one save, each --session-minutes long with --away-minutes "
                 "between them: each ends as the player leaving, the next starts the game anew "
                 "and meets the offline reward")
      ->type_name("N")
      ->check(WholeNumberIn(1, 1e5))
      ->needs(minutes);
  app.add_option("--away-minutes", options.awayMinutes,
                 "time away between two sessions (default 0)")
      ->type_name("A")
      ->check(NumberIn(0, 1e7))
      ->needs(minutes);
}

void DeclareBalanceOutputs(CLI::App& app, SimOptions& options) {
  CLI::Option* timeline =
      app.add_option_function<std::string>(
             "--timeline", [&options](const std::string& file) { options.timeline = file; },
             "write a CSV row per minute of play (see --every): time, world, player level, "
             "level-up bar and its target, every world's coins and levels, coins earned in the "
             "interval by source, videos and interstitials shown")
          ->type_name("FILE");
  // The lower bound keeps the interval above zero. Without --timeline there are no rows to space,
  // hence the need for it.
  app.add_option("--every", options.timelineEvery,
                 "seconds of play between two timeline rows (default 60)")
      ->type_name("SECONDS")
      ->check(NumberIn(0.001, 1e7))
      ->needs(timeline);
  app.add_option_function<std::string>(
         "--milestones", [&options](const std::string& file) { options.milestones = file; },
         "write a CSV of when the run reached its milestones (first purchase, each player "
         "level and world, each top level, everything bought, the longest waits between "
         "purchases) and what each world earned by source")
      ->type_name("FILE");
}

}  // namespace

// An explicit frame count wins, then minutes, then seconds, then 60 s. Rounding matters because
// the step is a float: 10 minutes at 1/60 divides to about 35999.998, which is 36000 frames when
// rounded but 35999 when truncated. The result counts one session, not all of them together.
long long SimOptions::FrameCount() const {
  if (frames) return *frames;
  if (sessionMinutes) return std::llround(*sessionMinutes * 60 / step);
  return std::llround(seconds.value_or(60.0) / step);
}

void DeclareSimOptions(CLI::App& app, SimOptions& options) {
  app.description(kDescription);
  app.footer(kFooter);
  CLI::Option* seconds = app.add_option_function<double>(
                                "--seconds", [&options](double value) { options.seconds = value; },
                                "simulated seconds to run (default 60)")
                             ->type_name("N")
                             ->check(NumberIn(0, 1e7));
  CLI::Option* frames = app.add_option_function<long long>(
                               "--frames", [&options](long long value) { options.frames = value; },
                               "frames to run instead of seconds")
                            ->type_name("N")
                            ->check(WholeNumberIn(0, 1e9))
                            ->excludes(seconds);
  // FrameCount() divides by the step, so zero must stay out of range. At the smallest step,
  // 0.0001, the longest --seconds of 1e7 gives 1e11 frames, which needs the 64 bits of long long.
  app.add_option("--step", options.step,
                 "seconds per frame (default 1/60, as the window runs; income is counted per "
                 "frame, so a larger step is for quick looks, not for balance)")
      ->type_name("DT")
      ->check(NumberIn(0.0001, 10));
  AddSeedOption(app, options.seed, "1");
  CLI::Option* save = app.add_option_function<std::string>(
                             "--save", [&options](const std::string& file) { options.save = file; },
                             "play on this save file (kept between runs); default: a fresh "
                             "in-memory store that is gone after the run")
                          ->type_name("FILE");
  app.add_flag("--user-save", options.userSave,
               "play on the player's own save file (under $XDG_DATA_HOME/citysweep/, else "
               "~/.local/share/citysweep/)")
      ->excludes(save);
  AddNowOption(app, options.now);
  AddResourcesOption(app, options.resources);
  AddChoice(app, "--policy", options.policy,
            {{"idle", SimPolicy::Idle}, {"greedy", SimPolicy::Greedy}},
            "who plays: idle (the default) taps nothing; greedy buys the cheapest affordable "
            "upgrade or decoration, claims every full level-up bar and switches to each world "
            "as it unlocks");
  // Kept so that the callback below can ask whether the option was typed.
  CLI::Option* videos = AddChoice(
      app, "--videos", options.videos,
      {{"all", GreedyPolicy::Videos::All}, {"none", GreedyPolicy::Videos::None}},
      "for greedy: all (the default) takes every offered video and waits up to 5 s for one "
      "before a level-up or offline claim; none never watches and claims plainly");
  DeclareSessionOptions(app, options, seconds, frames);
  DeclareBalanceOutputs(app, options);
  // The resources check holds the final callback.
  app.parse_complete_callback([&options, videos] {
    // count() is needed because a typed `--videos all` leaves the same value as the default. The
    // test waits for the end of parsing since --policy may follow --videos on the command line.
    if (videos->count() && options.policy != SimPolicy::Greedy) {
      throw CLI::ValidationError("--videos", "is for --policy greedy");
    }
  });
  CLI::Option* json =
      app.add_flag("--json", options.json, "print the report as indented JSON instead of text");
  app.add_flag("--json-compact", options.jsonCompact, "print the report as JSON on one line")
      ->excludes(json);
  AddChoice(app, "--log", options.log,
            {{"all", LogShown::All}, {"warnings", LogShown::Warnings}, {"none", LogShown::None}},
            "log lines in the text report: all, warnings (the default: warnings and errors, "
            "with a count of the rest) or none");
  app.add_flag("--quiet", options.quiet, "no progress line on standard error");
  app.add_flag("--sound", options.sound,
               "play the sound on the sound device (SDL_AUDIODRIVER=disk writes it to a file), "
               "the run paced to the wall clock");
  // The options that describe a run of its own, as opposed to a replay. --resources, --quiet and
  // the report options are left out because a replay reads them too. get_option throws for a name
  // not yet declared, so this loop has to come after all the declarations above, and a renamed
  // option must be renamed here as well.
  std::vector<CLI::Option*> run;
  for (const char* name : {"--seconds", "--frames", "--step", "--seed", "--save", "--user-save",
                           "--now", "--policy", "--videos", "--sessions", "--session-minutes",
                           "--away-minutes", "--timeline", "--every", "--milestones", "--sound"}) {
    run.push_back(app.get_option(name));
  }
  AddReplayOptions(app, options.replay, options.force,
                   "play a recording made with citysweep play --record (or kept by the window) "
                   "at full speed on a copy of its start save, instead of a run the options "
                   "above describe; no save file is written",
                   run);
}
