#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/outside/Analytics.h"

namespace platform {

struct AnalyticsRecord {
  enum class Kind { Launch, Simple, Rich } kind;
  std::string name;  // the event id or the rich event's name; empty for a launch
  std::map<std::string, std::string> values;
  std::string time;  // local date-time, "yyyy-MM-dd HH:mm:ss"

  bool operator==(const AnalyticsRecord&) const = default;
};

// The stand-in analytics: every report is kept in memory and, once the app
// names a file, appended to it as one JSON line, written through at once:
//   {"time":"2026-03-05 14:07:09","kind":"rich","name":"reward_ad_3","values":{"...":"3"}}
// The file stays within a size: a line that would pass it first drops the
// oldest lines, down to half the size, so that years of play fill no disk;
// the records in memory are kept within kMaxLogBytes the same way. The
// log is never opened through a link: one planted in its place is refused.
class EventLogAnalytics : public Analytics {
 public:
  EventLogAnalytics() = default;
  ~EventLogAnalytics() override;
  EventLogAnalytics(const EventLogAnalytics&) = delete;
  EventLogAnalytics& operator=(const EventLogAnalytics&) = delete;

  static constexpr std::uintmax_t kMaxLogBytes = 1 << 20;

  static EventLogAnalytics& Current();

  void SetDebug(bool on) override { debug_ = on; }
  void Init() override { initialised_ = true; }
  void ReportLaunch() override;
  void SendEvent(const std::string& eventId) override;
  void SendRichEvent(const std::string& name,
                     const std::map<std::string, std::string>& values) override;

  // Appends from now on to `path`, kept within `maxBytes`; the reports made
  // before stay in memory only.
  void SetLogPath(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxLogBytes);
  const std::vector<AnalyticsRecord>& records() const { return records_; }
  bool initialised() const { return initialised_; }

 private:
  void Record(AnalyticsRecord record);
  // Keeps the newest lines within half the size, replacing the file whole.
  void DropOldestLines();
  void KeepRecordsWithinSize(std::uintmax_t lineBytes);
  // Opens the log to append, not through a link; false, with errno, when it cannot.
  bool OpenLog();
  void CloseLog();

  std::vector<AnalyticsRecord> records_;
  std::filesystem::path path_;
  int file_ = -1;
  std::uintmax_t size_ = 0;
  std::vector<std::uintmax_t> recordBytes_;  // each record's line length, oldest first
  std::uintmax_t recordsSize_ = 0;
  std::uintmax_t maxBytes_ = kMaxLogBytes;
  bool debug_ = false;
  bool initialised_ = false;
  // Kept between reports, so that writing one needs no heap of its own.
  std::string line_;
  std::string debugLine_;
};

// Appends one record as the JSON line the event log holds (no line end).
void AppendAnalyticsJsonLine(const AnalyticsRecord& record, std::string& line);

}  // namespace platform
