#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The exit status of `citysweep play` when no window can be opened (no
// display, or one that cannot be reached), so that a caller can fall back on
// the headless run.
inline constexpr int kNoWindowStatus = 3;

// `citysweep play`: the game in a window, or with --screenshot one picture of
// it rendered off screen. `args` are the words after "play".
int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
