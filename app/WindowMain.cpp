#include <memory>

#include "PlayCommand.h"
#include "ProgramMain.h"
#include "platform/audio/mixer/SoundDevice.h"

// The window program: every command, the window and the sound device with them.
int main(int argc, char** argv) {
  const SoundDeviceOpener openSound = [] {
    return std::shared_ptr<void>(std::make_shared<platform::SoundDevice>());
  };
  return RunProgram(argc, argv, WindowSide{RunPlayCommand, openSound});
}
