#pragma once

#include <cstdint>

#include "platform/device/DeviceInput.h"

namespace render {

// Hears what the window's frame loop hands the game: for a recording of the
// session and for keeping its last minutes.
class InputHook {
 public:
  virtual ~InputHook() = default;
  // `input` arrived when `frame` frames had run and goes to the game now.
  virtual void Took(std::int64_t frame, const platform::DeviceInput& input) = 0;
  // `frames` frames have run.
  virtual void Ran(std::int64_t frames) = 0;
  // The player pressed F12 to keep the last minutes of the session.
  virtual void KeepAsked(std::int64_t frames) = 0;
};

}  // namespace render
