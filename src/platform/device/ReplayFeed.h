#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/device/InputRecording.h"

namespace platform {

// Hands a recording's inputs out again frame by frame, for a window or a
// headless run alike.
class ReplayFeed {
 public:
  explicit ReplayFeed(const InputRecording& recording)
      : inputs_(recording.inputs), frames_(recording.frames) {}

  // The inputs that arrived when `frame` frames had run, in their order.
  // Frames are asked for in increasing order.
  std::span<const RecordedInput> Due(std::int64_t frame) {
    while (next_ < inputs_.size() && inputs_[next_].frame < frame) ++next_;
    const std::size_t first = next_;
    while (next_ < inputs_.size() && inputs_[next_].frame == frame) ++next_;
    return std::span(inputs_).subspan(first, next_ - first);
  }

  // Whether the recorded session had gone no further than `frame` frames.
  bool Ended(std::int64_t frame) const { return frame >= frames_; }

 private:
  std::vector<RecordedInput> inputs_;
  std::int64_t frames_;
  std::size_t next_ = 0;
};

}  // namespace platform
