/*
 * Turns each analytics report into a timestamped record, which is kept in memory and, while a log
 * file is open, also written to it as one JSON line. The reporting calls build a record and pass
 * it to Record, which formats it, trims the file if needed, appends the line and then stores the
 * record. An open log is marked by a non-negative file_, and size_ follows its length so that no
 * report has to ask the file system. A failure of the file is logged and reporting goes on in
 * memory.
 */
#include "platform/outside/EventLogAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/outside/ServiceInUse.h"
#include "platform/time/DateTime.h"

namespace platform {

namespace {

ServiceInUse<Analytics, EventLogAnalytics> analytics;

const char* KindName(AnalyticsRecord::Kind kind) {
  switch (kind) {
    case AnalyticsRecord::Kind::Launch:
      return "launch";
    case AnalyticsRecord::Kind::Simple:
      return "event";
    case AnalyticsRecord::Kind::Rich:
      return "rich";
  }
  return "event";
}

}  // namespace

Analytics& Analytics::Current() {
  return analytics.get();
}

void Analytics::Use(std::unique_ptr<Analytics> services) {
  analytics.Use(std::move(services));
}

// Throws std::logic_error when another kind of service is installed.
EventLogAnalytics& EventLogAnalytics::Current() {
  return analytics.simulated("the analytics");
}

// Adds to the end of `line` without clearing it. JSON escapes line breaks inside texts, so a
// record stays on one line, which ReadLines relies on when it splits the file.
void AppendAnalyticsJsonLine(const AnalyticsRecord& record, std::string& line) {
  nlohmann::ordered_json json = {{"time", record.time}, {"kind", KindName(record.kind)}};
  if (record.kind == AnalyticsRecord::Kind::Simple) json["id"] = record.name;
  if (record.kind == AnalyticsRecord::Kind::Rich) {
    json["name"] = record.name;
    // Set before the loop so that a rich event without values still writes an empty object.
    json["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.values) json["values"][key] = value;
  }
  // Text that is not UTF-8 is replaced rather than losing the event.
  line += json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventLogAnalytics::ReportLaunch() {
  Record({AnalyticsRecord::Kind::Launch, "", {}, {}});
}

void EventLogAnalytics::SendEvent(const std::string& eventId) {
  Record({AnalyticsRecord::Kind::Simple, eventId, {}, {}});
}

void EventLogAnalytics::SendRichEvent(const std::string& name,
                                      const std::map<std::string, std::string>& values) {
  Record({AnalyticsRecord::Kind::Rich, name, values, {}});
}

EventLogAnalytics::~EventLogAnalytics() {
  CloseLog();
}

bool EventLogAnalytics::OpenLog() {
  file_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  return file_ >= 0;
}

// Resetting file_ makes a second call harmless and tells Record that no log is open.
void EventLogAnalytics::CloseLog() {
  if (file_ >= 0) ::close(file_);
  file_ = -1;
}

void EventLogAnalytics::SetLogPath(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  CloseLog();
  path_ = path;
  maxBytes_ = maxBytes;
  if (!OpenLog()) {
    // errno is read before the message is built, since building it could change the value. ELOOP
    // is what O_NOFOLLOW gives when the path itself is a symbolic link.
    const char* why = errno == ELOOP ? "it is a link" : std::strerror(errno);
    Log::Error("Analytics: cannot open the event log " + path.string() + ": " + why +
               "; events are kept in memory only");
    return;
  }
  struct stat status {};
  size_ = ::fstat(file_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
  if (size_ > maxBytes_) DropOldestLines();
}

namespace {
// Every line of `file`, read not through a link; none when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  const int in = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return lines;
  std::string text;
  char buffer[1 << 16];
  for (ssize_t got; (got = ::read(in, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  ::close(in);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // A last line without its line end is kept too.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// About the length of the record's line, without writing it.
std::uintmax_t ApproximateLineBytes(const AnalyticsRecord& record) {
  std::uintmax_t bytes = 64 + record.name.size();
  for (const auto& [key, value] : record.values) bytes += key.size() + value.size() + 6;
  return bytes;
}

// One write may take only part of the text, so the rest is tried again; an interrupted write is
// repeated, and a write of zero bytes counts as failure rather than looping forever.
bool WriteAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = ::write(file, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}
}  // namespace

void EventLogAnalytics::DropOldestLines() {
  CloseLog();
  const std::vector<std::string> lines = ReadLines(path_);
  std::size_t first = lines.size();
  std::uintmax_t kept = 0;
  // Walks back from the newest line, counting one byte for each line end. With maxBytes_ 100 and
  // lines of 19 characters, two lines (40 bytes) stay, as a third would make 60, over the half of
  // 50.
  while (first > 0 && kept + lines[first - 1].size() + 1 <= maxBytes_ / 2) {
    kept += lines[--first].size() + 1;
  }
  // Written to a new file of our own beside it and renamed over it: a kill
  // part-way leaves the old log or the new, and no link there is followed.
  std::string temporary = path_.string() + ".XXXXXX";
  // Fills in the X characters in place, so `temporary` then holds the real name for the rename or
  // removal.
  const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
  bool written = out >= 0;
  for (std::size_t i = first; written && i < lines.size(); ++i) {
    written = WriteAll(out, lines[i]) && WriteAll(out, "\n");
  }
  if (out >= 0) {
    // mkstemp makes it for its owner alone; the log is as readable as before.
    written = ::fchmod(out, 0644) == 0 && written;
    // The close stands first in the condition so that it runs even after a failed write.
    written = ::close(out) == 0 && written;
  }
  std::error_code error;
  if (written) std::filesystem::rename(temporary, path_, error);
  if (!written || error) {
    if (out >= 0) std::filesystem::remove(temporary, error);
    Log::Error("Analytics: cannot shorten the event log " + path_.string());
  } else {
    size_ = kept;
  }
  // The rename put a new file under the path, so it has to be opened afresh; if that fails, file_
  // stays -1.
  OpenLog();
}

void EventLogAnalytics::KeepRecordsWithinSize(std::uintmax_t lineBytes) {
  recordBytes_.push_back(lineBytes);
  recordsSize_ += lineBytes;
  if (recordsSize_ <= kMaxLogBytes) return;
  // The record being added is not among records_ yet: it always stays.
  std::size_t drop = 0;
  // For sizes 600000, 400000 and a new 100000, the total passes 1048576; dropping the first leaves
  // 500000, within half, and the loop stops.
  while (drop + 1 < recordBytes_.size() && recordsSize_ > kMaxLogBytes / 2) {
    recordsSize_ -= recordBytes_[drop++];
  }
  records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(drop));
  recordBytes_.erase(recordBytes_.begin(),
                     recordBytes_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void EventLogAnalytics::Record(AnalyticsRecord record) {
  record.time = Clock::Now().Format();
  line_.clear();
  if (debug_ || file_ >= 0) AppendAnalyticsJsonLine(record, line_);
  if (debug_) Log::Info(debugLine_.assign("Analytics: ").append(line_));
  line_ += '\n';
  if (file_ >= 0) {
    if (size_ + line_.size() > maxBytes_) DropOldestLines();
    // file_ is tested again because trimming closes the log and may fail to reopen it.
    if (file_ >= 0 && WriteAll(file_, line_)) {
      size_ += line_.size();
    } else {
      Log::Error("Analytics: cannot write to the event log " + path_.string() +
                 "; events are kept in memory only");
      CloseLog();
    }
  }
  // A line of one byte is just the line end: nothing was formatted, so the size is estimated. This
  // must come before the push_back, as the trimming expects recordBytes_ to be one entry ahead of
  // records_.
  KeepRecordsWithinSize(line_.size() > 1 ? line_.size() : ApproximateLineBytes(record));
  records_.push_back(std::move(record));
}

}  // namespace platform
