#include <iostream>
#include <string>
#include <vector>

#include "PlayCommand.h"
#include "SimCommand.h"
#include "TablesCommand.h"

namespace {

constexpr const char* kUsage = R"(usage: citysweep <command> [options]

citysweep is an idle game: a city scrolls past a cleaning crew, garbage pays
coins, coins buy upgrades, decorations and worlds.

commands:
  play     the game in a window, or a screenshot of it (the default;
           citysweep play --help)
  sim      run the game headless and print its state (citysweep sim --help)
  tables   build, dump or check the balance table files (citysweep tables --help)
)";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return RunPlayCommand({}, std::cout, std::cerr);
  if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    std::cout << kUsage;
    return 0;
  }
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  if (words[0] == "play") return RunPlayCommand(rest, std::cout, std::cerr);
  if (words[0] == "sim") return RunSimCommand(rest, std::cout, std::cerr);
  if (words[0] == "tables") return RunTablesCommand(rest, std::cout, std::cerr);
  std::cerr << "citysweep: unknown command '" << words[0] << "'\n" << kUsage;
  return 2;
}
