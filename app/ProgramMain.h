#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "SoundDeviceOpener.h"

// What the window program has and the headless one leaves out: the window
// (`citysweep play`) and the sound device (`citysweep sim --sound`).
struct WindowSide {
  int (*play)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  // Null in the headless program, which hands runs played aloud on.
  SoundDeviceOpener openSound;
};

// The whole `citysweep` command line: its commands, help and version.
int RunProgram(int argc, char** argv, const WindowSide& window);
