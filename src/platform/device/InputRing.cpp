/*
 * Begin moves the running stretch into the previous slot, and inputs() joins both on one frame
 * count.
 */
#include "platform/device/InputRing.h"

#include <utility>

namespace platform {

void InputRing::Begin(Start start) {
  if (begun_) {
    previous_ = std::move(current_);
    hasPrevious_ = true;
  }
  begun_ = true;
  current_ = {std::move(start), {}};
}

std::vector<RecordedInput> InputRing::inputs() const {
  std::vector<RecordedInput> kept;
  const std::int64_t from = start().frame;
  if (hasPrevious_) {
    for (RecordedInput input : previous_.inputs) {
      // With start().frame at 600, an input that arrived at frame 650 comes out as 50.
      input.frame -= from;
      kept.push_back(input);
    }
  }
  for (RecordedInput input : current_.inputs) {
    input.frame -= from;
    kept.push_back(input);
  }
  return kept;
}

}  // namespace platform
