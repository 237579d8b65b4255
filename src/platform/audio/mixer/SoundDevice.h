#pragma once

namespace platform {

// The sound device, open for as long as this lives, and meanwhile the
// game's audio output. When no device can be opened the game goes on
// silent: the recording output stays in use and one log line says why.
class SoundDevice {
 public:
  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace platform
