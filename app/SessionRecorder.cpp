/*
 * Records a player's input in two ways at once: a ring in memory with the latest stretch, and,
 * when asked, a file with the whole session. Took receives each input and Ran each finished frame;
 * Ran also renews the ring's starting point and watches the log for errors. Keep writes the ring
 * out as a recording of its own, with the save it starts from. Once the session runs, a failed
 * write is reported on `err_` and does not stop the game.
 */
#include "SessionRecorder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "platform/device/Log.h"
#include "platform/device/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/StoreCopy.h"

namespace {

constexpr std::int64_t kReachedEvery = 60;  // frames between "reached" lines: a second

// Counting the dropped lines too keeps the total growing when old lines fall out of the log: 100
// dropped and 500 held make 600.
std::size_t LogLinesWritten() {
  return platform::Log::Dropped() + platform::Log::Lines().size();
}

platform::InputRing::Start StartNow(std::int64_t frames) {
  return {frames, platform::PlayerPrefs::store().Entries(), platform::Screen::width(),
          platform::Screen::height()};
}

// "yyyy-MM-dd HH:mm:ss" as a piece of a file name.
std::string FileTime(const platform::DateTime& time) {
  std::string text = time.Format();
  // The dashes of the date go before the space becomes one, or the separator would be erased with
  // them. "2030-01-02 03:04:05" becomes "20300102-030405".
  std::erase_if(text, [](char c) { return c == '-' || c == ':'; });
  std::replace(text.begin(), text.end(), ' ', '-');
  return text;
}

}  // namespace

// The ring's length is in frames: at a step of 0.02, each second of kRingSeconds takes 50. It
// reads `header_`, as `header` has been moved from by then. `logSeen_` starts at the present
// count, so errors logged earlier do not cause a keep.
SessionRecorder::SessionRecorder(platform::RecordingHeader header,
                                 std::optional<std::filesystem::path> record,
                                 std::filesystem::path keepFolder, std::string keepName,
                                 std::ostream& out, std::ostream& err)
    : header_(std::move(header)),
      ring_(std::llround(kRingSeconds / header_.step)),
      // A bare save name's folder is the empty path, which no folder call takes.
      keepFolder_(keepFolder.empty() ? "." : std::move(keepFolder)),
      keepName_(std::move(keepName)),
      out_(out),
      err_(err),
      logSeen_(LogLinesWritten()) {
  // The ring begins even without a record file, so Keep works in every session.
  ring_.Begin(StartNow(0));
  if (!record) return;
  platform::RecordingHeader recorded = header_;
  const std::filesystem::path save = StartSaveOf(*record);
  // The file and the hash come from the same entries, the ring's start, so they agree even if the
  // live store changes later. The header stores the bare file name because the copy lies beside
  // the recording.
  platform::WriteStoreCopy(ring_.start().save, save);
  recorded.save = save.filename().string();
  recorded.saveHash = platform::StoreHash(ring_.start().save);
  writer_.emplace(*record, recorded);
}

std::filesystem::path SessionRecorder::StartSaveOf(const std::filesystem::path& record) {
  // "runs/a.jsonl" gives "runs/a.save.db", the name that a replay looks for first.
  return record.parent_path() / (record.stem().string() + ".save.db");
}

void SessionRecorder::Took(std::int64_t frame, const platform::DeviceInput& input) {
  ring_.Add({frame, input});
  closed_ = input.kind == platform::DeviceInput::Kind::Quit;
  // Write runs this only when there is a writer, so the lambda may use `writer_` unchecked.
  Write([&] { writer_->Add({frame, input}); });
}

void SessionRecorder::Write(const std::function<void()>& write) {
  if (!writer_) return;
  try {
    write();
  } catch (const std::exception& e) {
    err_ << "citysweep play: " << e.what() << "; recording stopped, the game goes on\n";
    // Without a writer, later calls return at once, so the message appears once. The ring is not
    // affected and can still be kept.
    writer_.reset();
  }
}

void SessionRecorder::Ran(std::int64_t frames) {
  frames_ = frames;
  // The new start takes the save and window size as they are after this frame, the state from
  // which a kept recording has to begin.
  if (ring_.Due(frames)) ring_.Begin(StartNow(frames));
  if (frames % kReachedEvery == 0) Write([&] { writer_->Reached(frames); });
  // NewErrorLine stands first because it must run every frame to move `logSeen_` on. The first
  // error is kept at once, later ones only a full ring apart: with a span of 3600 frames and a
  // keep at 1000, the next can come at 4600.
  if (NewErrorLine() && (!lastErrorKeep_ || frames - *lastErrorKeep_ >= ring_.span())) {
    // Set before the attempt, so a keep that fails also waits a full span instead of trying again
    // at the next error.
    lastErrorKeep_ = frames;
    if (const auto file = Keep(frames)) {
      out_ << "citysweep play: an error reached the log; the last minutes of input are kept in "
           << file->string() << '\n';
    }
  }
}

void SessionRecorder::KeepAsked(std::int64_t frames) {
  if (const auto file = Keep(frames)) {
    out_ << "citysweep play: the last minutes of input are kept in " << file->string() << '\n';
  }
}

std::optional<std::filesystem::path> SessionRecorder::Keep(std::int64_t frames) {
  const platform::InputRing::Start& start = ring_.start();
  platform::RecordingHeader header = header_;
  header.fromFrame = start.frame;
  // The clock is moved to the ring's start: frame 5000 at a step of 0.02 is 100 seconds after the
  // session's start.
  header.start = header_.start +
                 platform::TimeSpan::FromSeconds(static_cast<double>(start.frame) * header_.step);
  header.width = start.width;
  header.height = start.height;
  // The name carries the game's clock, not the machine's.
  const platform::DateTime now =
      header_.start + platform::TimeSpan::FromSeconds(static_cast<double>(frames) * header_.step);
  const std::string name = keepName_ + "-kept-" + FileTime(now);
  const std::filesystem::path file = keepFolder_ / (name + ".jsonl");
  const std::filesystem::path save = keepFolder_ / (name + ".save.db");
  header.save = save.filename().string();
  header.saveHash = platform::StoreHash(start.save);
  try {
    std::filesystem::create_directories(keepFolder_);
    platform::WriteStoreCopy(start.save, save);
    platform::InputRecordingWriter writer(file, header);
    const auto inputs = ring_.inputs();
    for (const platform::RecordedInput& input : inputs) writer.Add(input);
    if (inputs.empty() || inputs.back().input.kind != platform::DeviceInput::Kind::Quit) {
      // Tells the replay how long to run after the last input, counted from the ring's start: 5600
      // frames with a start at 5000 give 600. A closing "quit" already marks the end.
      writer.Reached(frames - start.frame);
    }
  } catch (const std::exception& e) {
    err_ << "citysweep play: cannot keep the last minutes of input: " << e.what() << '\n';
    return std::nullopt;
  }
  return file;
}

void SessionRecorder::Finish() {
  // A closed window's recording ends with its "quit".
  if (!closed_) Write([&] { writer_->Reached(frames_); });
}

bool SessionRecorder::NewErrorLine() {
  const std::size_t written = LogLinesWritten();
  // A cleared log counts from nothing again.
  const std::size_t fresh =
      std::min(written >= logSeen_ ? written - logSeen_ : written, platform::Log::Lines().size());
  logSeen_ = written;
  const auto& lines = platform::Log::Lines();
  return std::any_of(
      lines.end() - static_cast<std::ptrdiff_t>(fresh), lines.end(),
      [](const platform::LogLine& line) { return line.level == platform::LogLevel::Error; });
}
