/*
 * Picks the sub-command and hands it the words that follow, untouched. A command named first runs
 * at once, and "help NAME" becomes that command's --help. Options with no command go to play, and
 * what remains is parsed by the top-level app, which covers its own help, version and errors. If
 * that parse settles nothing, the game plays with no options.
 */
#include "ProgramMain.h"

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "SaveCommand.h"
#include "SimCommand.h"
#include "TablesCommand.h"

namespace {

constexpr const char* kDescription =
    "citysweep is an idle game: a city scrolls past a cleaning crew, garbage pays\n"
    "coins, coins buy upgrades, decorations and worlds. With no command it plays.";

constexpr const char* kFooter =
    "Each command has its own help: citysweep help sim, or citysweep sim --help.\n"
    "Options before any command are play's: citysweep --fresh plays on a fresh store.";

}  // namespace

int RunProgram(int argc, char** argv, const WindowSide& window) {
  CLI::App app(kDescription, "citysweep");
  PrepareCommand(app);
  app.require_subcommand(0, 1);
  app.footer(kFooter);
  struct Command {
    CLI::App* app;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
  };
  const auto add = [&app](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    // The command reads its own words, --help among them.
    command->prefix_command();
    // Without this the sub-command would answer --help and --version itself, before its own parser
    // saw them.
    command->set_help_flag();
    command->set_version_flag();
    return command;
  };
  // One row ties a command's entry in the top-level help to the function that runs it. The window
  // side supplies play and the sound opener, so this code needs neither a window nor a sound
  // device of its own.
  const Command commands[] = {
      {add("play", "the game in a window, or a screenshot of it (the default)"), window.play},
      {add("sim", "run the game headless and print its state"),
       [&window](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
         return RunSimCommand(args, out, err, isatty(STDERR_FILENO) == 1, window.openSound);
       }},
      {add("tables", "build, dump or check the balance table files"), RunTablesCommand},
      {add("save", "export, import or show a save code, or undo an import"), RunSaveCommand},
  };
  const std::vector<std::string> words(argv + 1, argv + argc);
  const auto find = [&commands](const std::string& name) -> const Command* {
    for (const Command& command : commands) {
      if (command.app->get_name() == name) return &command;
    }
    return nullptr;
  };
  // The command's words go to it as they are: CLI11 reads "--" before handing them on.
  if (!words.empty()) {
    // Only the first word is looked at, and it is dropped: "sim --seconds 60" runs sim with
    // "--seconds" and "60".
    if (const Command* command = find(words.front())) {
      return command->run({words.begin() + 1, words.end()}, std::cout, std::cerr);
    }
  }
  if (!words.empty() && words.front() == "help") {
    if (words.size() == 1) {
      std::cout << app.help();
      return 0;
    }
    // Both mistakes share one message. "help sim extra" finds the command and names words[2],
    // "extra"; "help foo bar" does not and names words[1], "foo".
    const Command* command = find(words[1]);
    if (!command || words.size() > 2) {
      std::cerr << "citysweep help: " << (command ? "unexpected word '" : "unknown command '")
                << words[command ? 2 : 1] << "'\n(see citysweep --help)\n";
      return 2;
    }
    return command->run({"--help"}, std::cout, std::cerr);
  }
  // With no command it plays, so play's options come first as well.
  const bool namesCommand = std::any_of(words.begin(), words.end(), [&find](const auto& word) {
    return find(word) != nullptr || word == "help";
  });
  // These belong to the whole program when they come first, so they must not slip through to play
  // as its options.
  const bool ownWord = !words.empty() && (words.front() == "-h" || words.front() == "--help" ||
                                          words.front() == "--version");
  if (!words.empty() && words.front().starts_with('-') && !namesCommand && !ownWord) {
    return window.play(words, std::cout, std::cerr);
  }
  if (const auto status = ParseCommand(app, words, std::cout, std::cerr)) return *status;
  // Reached with no words at all, or when the parse leaves nothing to end with.
  return window.play({}, std::cout, std::cerr);
}
