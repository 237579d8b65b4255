/*
 * Opens SDL's audio and installs the mixer output, or falls back to the silent recording output.
 * failure_ carries the result: it is empty only when a device is open, and the destructor goes by
 * it.
 */
#include "platform/audio/mixer/SoundDevice.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/audio/RecordingAudioOutput.h"
#include "platform/audio/mixer/MixerAudioOutput.h"
#include "platform/device/Log.h"

namespace platform {

SoundDevice::SoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure_ = SDL_GetError();
  } else {
    try {
      auto mixer = std::make_unique<MixerAudioOutput>();
      const char* driver = SDL_GetCurrentAudioDriver();
      Log::Info(std::string("Audio: sound through SDL's \"") + (driver ? driver : "?") +
                "\" driver at " + std::to_string(mixer->frequency()) + " Hz");
      AudioOutput::Use(std::move(mixer));
      return;
    } catch (const std::runtime_error& e) {
      failure_ = e.what();
      // The destructor does nothing after a failure, so the subsystem is ended here.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  // An empty reason would make isOpen report success.
  if (failure_.empty()) failure_ = "no reason given";
  Log::Warning("Audio: cannot open a sound device (" + failure_ + "); the game is silent");
  AudioOutput::Use(std::make_unique<RecordingAudioOutput>(false));
}

SoundDevice::~SoundDevice() {
  if (!isOpen()) return;
  // The output goes out of use before the subsystem it plays through ends.
  AudioOutput::Use(nullptr);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
