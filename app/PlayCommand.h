#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `citysweep play`: the game in a window, or with --screenshot one picture of
// it rendered off screen. `args` are the words after "play".
int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
