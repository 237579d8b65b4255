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
    listed += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  }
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
            for (const auto& [choice, meaning] : choices) {
              if (choice == word) value = meaning;
            }
          },
          help)
      ->check(isChoice)
      ->type_name(CLI::detail::join(words, "|"));
}

}  // namespace

long long SimOptions::FrameCount() const {
  if (frames) return *frames;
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
  app.add_option_function<long long>(
         "--frames", [&options](long long value) { options.frames = value; },
         "frames to run instead of seconds")
      ->type_name("N")
      ->check(WholeNumberIn(0, 1e9))
      ->excludes(seconds);
  app.add_option("--step", options.step, "seconds per frame (default 1/60)")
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
            "who plays: idle (the default) taps nothing; greedy claims every full level-up "
            "bar, takes every offered video, switches to each world as it unlocks and buys the "
            "cheapest affordable upgrade or decoration");
  app.add_flag("--json", options.json, "print the report as indented JSON instead of text");
  app.add_flag("--json-compact", options.jsonCompact, "print the report as JSON on one line");
  AddChoice(app, "--log", options.log,
            {{"all", LogShown::All}, {"warnings", LogShown::Warnings}, {"none", LogShown::None}},
            "log lines in the text report: all, warnings (the default: warnings and errors, "
            "with a count of the rest) or none");
  app.add_flag("--quiet", options.quiet, "no progress line on standard error");
}
