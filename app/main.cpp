#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "PlayCommand.h"
#include "SaveCommand.h"
#include "SimCommand.h"
#include "TablesCommand.h"

namespace {

constexpr const char* kDescription =
    "citysweep is an idle game: a city scrolls past a cleaning crew, garbage pays\n"
    "coins, coins buy upgrades, decorations and worlds. With no command it plays.";

constexpr const char* kFooter = "Each command has its own --help: citysweep sim --help.";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(kDescription, "citysweep");
  PrepareCommand(app);
  app.require_subcommand(0, 1);
  app.footer(kFooter);
  struct Command {
    CLI::App* app;
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
  };
  const auto add = [&app](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    // The command reads its own words, --help among them.
    command->prefix_command();
    command->set_help_flag();
    command->set_version_flag();
    return command;
  };
  const Command commands[] = {
      {add("play", "the game in a window, or a screenshot of it (the default)"), RunPlayCommand},
      {add("sim", "run the game headless and print its state"),
       [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
         return RunSimCommand(args, out, err, isatty(STDERR_FILENO) == 1);
       }},
      {add("tables", "build, dump or check the balance table files"), RunTablesCommand},
      {add("save", "export, import or show a save code, or undo an import"), RunSaveCommand},
  };
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (const auto status = ParseCommand(app, words, std::cout, std::cerr)) return *status;
  for (const Command& command : commands) {
    if (command.app->parsed()) return command.run(command.app->remaining(), std::cout, std::cerr);
  }
  return RunPlayCommand({}, std::cout, std::cerr);
}
