#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/DeviceInput.h"
#include "platform/time/DateTime.h"
#include "platform/time/FrameStep.h"

namespace platform {

// A session's inputs, kept as JSON lines so that it can be played again: one
// header line with what the session started from, then one line per input
// with the frame it arrived in. A frame's number is how many frames had run
// when the input arrived; frames without input take no line, and a
// "reached" line now and then says how far the session has run.
inline constexpr int kRecordingFormat = 1;

struct RecordingHeader {
  int format = kRecordingFormat;
  std::uint64_t seed = 0;
  DateTime start;  // the local date-time at the first frame, whole seconds
  int width = 0;   // the window's drawing area at the start, in pixels
  int height = 0;
  float step = kFrameStep;                    // seconds per frame
  std::map<std::string, std::string> tables;  // table file name -> ContentHash
  bool adKeyValid = false;
  // The save as it was at the start: a file beside the recording and the
  // StoreHash of its entries. None: the session started on a fresh store.
  std::optional<std::string> save;
  std::string saveHash;
  // A cut from a longer session: the session's frame where it begins.
  std::int64_t fromFrame = 0;

  bool operator==(const RecordingHeader&) const = default;
};

struct RecordedInput {
  std::int64_t frame = 0;
  DeviceInput input;

  bool operator==(const RecordedInput&) const = default;
};

struct InputRecording {
  RecordingHeader header;
  std::vector<RecordedInput> inputs;  // in the order they arrived
  std::int64_t frames = 0;            // frames the session is known to have run
  // The number of a last line cut short as it was written, left out; the
  // recording goes up to the line before it.
  std::optional<long long> cutShort;
};

// A recording that cannot be read: the message names the file, the line and
// what is wrong there.
class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws RecordingError. A format other than kRecordingFormat is read as far
// as it goes; whether to play it is the caller's decision. Frame numbers go
// up to a billion.
InputRecording ReadInputRecording(const std::filesystem::path& file);

// Writes a recording as the session goes, each line flushed to the file at
// once, so that a session ended by a crash or a kill leaves a recording that
// plays up to its last line.
class InputRecordingWriter {
 public:
  // Replaces `file`. Throws std::runtime_error naming it when it cannot be written.
  InputRecordingWriter(std::filesystem::path file, const RecordingHeader& header);

  void Add(const RecordedInput& input);
  // `frames` frames have run.
  void Reached(std::int64_t frames);

  const std::filesystem::path& file() const { return file_; }

 private:
  void WriteLine(const std::string& line);

  std::filesystem::path file_;
  std::ofstream out_;
};

}  // namespace platform
