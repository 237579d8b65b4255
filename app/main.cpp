#include <string>
#include <vector>

#include "ProgramMain.h"
#include "WindowProgram.h"

// The headless program: the simulation and the tools. Playing in a window
// is the window program's, run in this one's place.
int main(int argc, char** argv) {
  const auto play = [](const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    std::vector<std::string> words{"play"};
    words.insert(words.end(), args.begin(), args.end());
    return RunInWindowProgram(words, err);
  };
  return RunProgram(argc, argv, WindowSide{play, nullptr});
}
