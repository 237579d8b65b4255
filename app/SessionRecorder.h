#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "platform/device/InputRecording.h"
#include "platform/device/InputRing.h"
#include "render/InputHook.h"

// What the window hears of a play session: the recording asked for with
// `--record`, written as the session goes, and the last ten minutes of input
// kept in a ring, written out as a recording when an error line reaches the
// log or the player presses F12 (at most one for errors per ten minutes,
// however many errors follow).
class SessionRecorder : public render::InputHook {
 public:
  static constexpr double kRingSeconds = 600.0;

  // `header`: the session's start (seed, start time, window size, tables,
  // ad key, step); the store as it stands now is its start save. `record`:
  // the file to record to, its start save written beside it as
  // "<stem>.save.db"; throws naming a file that cannot be written.
  // `keepFolder`: where the kept minutes go, as "<keepName>-kept-<time>.jsonl"
  // (empty: the current folder, where a save given by its bare name is).
  // Messages about files written go to `out`, failures to write them to
  // `err`; the game goes on either way.
  SessionRecorder(platform::RecordingHeader header, std::optional<std::filesystem::path> record,
                  std::filesystem::path keepFolder, std::string keepName, std::ostream& out,
                  std::ostream& err);

  // Where a recording's start save is copied: "<stem>.save.db" beside it.
  static std::filesystem::path StartSaveOf(const std::filesystem::path& record);

  void Took(std::int64_t frame, const platform::DeviceInput& input) override;
  void Ran(std::int64_t frames) override;
  void KeepAsked(std::int64_t frames) override;

  // Writes the ring out now; the file written, or nothing when it failed.
  std::optional<std::filesystem::path> Keep(std::int64_t frames);
  // The session has ended.
  void Finish();
  std::int64_t frames() const { return frames_; }

 private:
  // Runs a write to the recording; a failure stops the recording, not the game.
  void Write(const std::function<void()>& write);
  bool NewErrorLine();

  platform::RecordingHeader header_;
  std::optional<platform::InputRecordingWriter> writer_;
  platform::InputRing ring_;
  std::filesystem::path keepFolder_;
  std::string keepName_;
  std::ostream& out_;
  std::ostream& err_;
  std::size_t logSeen_ = 0;  // log lines written before the last look
  std::optional<std::int64_t> lastErrorKeep_;
  bool closed_ = false;
  std::int64_t frames_ = 0;
};
