#pragma once

#include <string>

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

  bool isOpen() const { return failure_.empty(); }
  // Why no device is open; empty when one is.
  const std::string& failure() const { return failure_; }

 private:
  std::string failure_;
};

}  // namespace platform
