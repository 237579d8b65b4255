/*
 * Records analytics reports in memory and, when a log file is open, as JSON lines on disk. The
 * three report methods only build a record; Record stamps the time, formats the line, appends it
 * and stores the record. size_ follows the file's length without asking the disk each time, and
 * DropOldestLines shortens the file when the next line would pass the limit. A file that fails is
 * closed, which turns later reports into memory-only ones.
 */
#include "platform/outside/EventLogAnalytics.h"

#include <cerrno>
#include <cstring>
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

// Throws std::logic_error when another service has been installed with Use.
EventLogAnalytics& EventLogAnalytics::Current() {
  return analytics.simulated("the analytics");
}

void AppendAnalyticsJsonLine(const AnalyticsRecord& record, std::string& line) {
  nlohmann::ordered_json json = {{"time", record.time}, {"kind", KindName(record.kind)}};
  if (record.kind == AnalyticsRecord::Kind::Simple) json["id"] = record.name;
  if (record.kind == AnalyticsRecord::Kind::Rich) {
    json["name"] = record.name;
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

void EventLogAnalytics::SetLogPath(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  // Opening a stream that is already open fails, and error bits from an earlier file would make
  // the check below fail, so both are reset first.
  file_.close();
  file_.clear();
  path_ = path;
  maxBytes_ = maxBytes;
  file_.open(path, std::ios::app | std::ios::binary);
  if (!file_) {
    Log::Error("Analytics: cannot open the event log " + path.string() + ": " +
               std::strerror(errno) + "; events are kept in memory only");
    return;
  }
  std::error_code error;
  size_ = std::filesystem::file_size(path, error);
  if (error) size_ = 0;
  if (size_ > maxBytes_) DropOldestLines();
}

void EventLogAnalytics::DropOldestLines() {
  // The append stream has to let go of the old file; it is opened again on the new one after the
  // rename.
  file_.close();
  std::vector<std::string> lines;
  {
    std::ifstream in(path_, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  }
  std::size_t first = lines.size();
  std::uintmax_t kept = 0;
  // Counts back from the newest line, with one byte for each line end. With a limit of 100 and
  // lines of 19 bytes, the sums are 20 and 40; a third would make 60, over the half of 50, so two
  // lines stay.
  while (first > 0 && kept + lines[first - 1].size() + 1 <= maxBytes_ / 2) {
    kept += lines[--first].size() + 1;
  }
  // Written beside and renamed: a kill part-way leaves the old log or the new.
  std::filesystem::path temporary = path_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (std::size_t i = first; i < lines.size(); ++i) out << lines[i] << '\n';
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) Log::Error("Analytics: cannot shorten the event log " + path_.string());
  // After a failed rename the old log is still in place, so its size still holds.
  size_ = error ? size_ : kept;
  file_.clear();
  file_.open(path_, std::ios::app | std::ios::binary);
}

void EventLogAnalytics::Record(AnalyticsRecord record) {
  record.time = Clock::Now().Format();
  line_.clear();
  // The line is formatted only when the debug log or the file will use it.
  if (debug_ || file_.is_open()) AppendAnalyticsJsonLine(record, line_);
  if (debug_) Log::Info(debugLine_.assign("Analytics: ").append(line_));
  if (file_.is_open()) {
    line_ += '\n';
    if (size_ + line_.size() > maxBytes_) DropOldestLines();
    // Flushing at once makes a failed write show in the stream's state here, not at some later
    // report.
    file_ << line_ << std::flush;
    size_ += line_.size();
    if (!file_) {
      Log::Error("Analytics: cannot write to the event log " + path_.string() +
                 "; events are kept in memory only");
      file_.close();
    }
  }
  // The record is moved last because the line above is built from it.
  records_.push_back(std::move(record));
}

}  // namespace platform
