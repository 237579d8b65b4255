#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "SoundDeviceOpener.h"

// `citysweep sim`: start-up and a number of frames of the real scene, headless
// at a fixed step, then a report of the state. `args` are the words after
// "sim". A progress line goes to `err` only when it is a terminal. Without
// `openSound` a run asked to play aloud is handed to the window program.
int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  bool errIsTerminal = false, SoundDeviceOpener openSound = nullptr);
