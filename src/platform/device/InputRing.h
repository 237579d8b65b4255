#pragma once

#include <cstdint>
#include <vector>

#include "platform/device/InputRecording.h"
#include "platform/store/KeyValueStore.h"

namespace platform {

// The last minutes of a session's inputs, with the state they started from,
// to be written out as a recording when something goes wrong. Stretches of
// `span` frames follow one another; the ring holds the current stretch and
// the one before it, so it always reaches at least `span` frames back
// (unless the session is younger) and at most twice that.
class InputRing {
 public:
  // What a stretch starts from.
  struct Start {
    std::int64_t frame = 0;  // frames the session had run
    StoreEntries save;       // the store's contents then
    int width = 0;           // the window's drawing area then
    int height = 0;
  };

  explicit InputRing(std::int64_t span) : span_(span) {}

  std::int64_t span() const { return span_; }
  // Whether a new stretch is due once `frames` frames have run.
  bool Due(std::int64_t frames) const { return frames >= current_.start.frame + span_; }
  // Starts a stretch (the first at the session's start); the oldest one goes.
  void Begin(Start start);
  void Add(const RecordedInput& input) { current_.inputs.push_back(input); }

  // Where the kept inputs start from.
  const Start& start() const { return hasPrevious_ ? previous_.start : current_.start; }
  // The kept inputs, their frames counted from start().frame.
  std::vector<RecordedInput> inputs() const;

 private:
  struct Stretch {
    Start start;
    std::vector<RecordedInput> inputs;
  };

  std::int64_t span_;
  Stretch previous_;
  Stretch current_;
  bool begun_ = false;
  bool hasPrevious_ = false;
};

}  // namespace platform
