#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The program beside this one that opens windows and sound devices, which
// the headless program leaves out so that it loads no SDL, GL, image or
// mixer library.
inline constexpr const char* kWindowProgramName = "citysweep-window";

// Runs the window program in place of this process with `words` (a command
// and its arguments). Returns only when it cannot be started, with the exit
// status after saying why on `err`.
int RunInWindowProgram(const std::vector<std::string>& words, std::ostream& err);
