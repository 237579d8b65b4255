#include "platform/outside/EventLogAnalytics.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/ClassWide.h"
#include "platform/Json.h"
#include "platform/device/Log.h"
#include "platform/time/DateTime.h"

namespace platform {

namespace {

ClassWideInstance<EventLogAnalytics> analytics;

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
  return EventLogAnalytics::Current();
}

EventLogAnalytics& EventLogAnalytics::Current() {
  return analytics.get();
}

std::string AnalyticsJsonLine(const AnalyticsRecord& record) {
  std::string line =
      "{\"time\":" + JsonString(record.time) + ",\"kind\":\"" + KindName(record.kind) + "\"";
  if (record.kind == AnalyticsRecord::Kind::Simple) line += ",\"id\":" + JsonString(record.name);
  if (record.kind == AnalyticsRecord::Kind::Rich) {
    line += ",\"name\":" + JsonString(record.name) + ",\"values\":{";
    const char* separator = "";
    for (const auto& [key, value] : record.values) {
      line += separator + JsonString(key) + ":" + JsonString(value);
      separator = ",";
    }
    line += "}";
  }
  return line + "}";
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

void EventLogAnalytics::SetLogPath(const std::filesystem::path& path) {
  file_.close();
  file_.clear();
  path_ = path;
  file_.open(path, std::ios::app | std::ios::binary);
  if (!file_) {
    Log::Error("Analytics: cannot open the event log " + path.string() + ": " +
               std::strerror(errno) + "; events are kept in memory only");
  }
}

void EventLogAnalytics::Record(AnalyticsRecord record) {
  record.time = Clock::Now().Format();
  if (debug_) Log::Info("Analytics: " + AnalyticsJsonLine(record));
  if (file_.is_open()) {
    file_ << AnalyticsJsonLine(record) << '\n' << std::flush;
    if (!file_) {
      Log::Error("Analytics: cannot write to the event log " + path_.string() +
                 "; events are kept in memory only");
      file_.close();
    }
  }
  records_.push_back(std::move(record));
}

}  // namespace platform
