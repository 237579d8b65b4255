#include "platform/outside/EventLogAnalytics.h"

#include <cerrno>
#include <cstring>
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

EventLogAnalytics& EventLogAnalytics::Current() {
  return analytics.simulated("the analytics");
}

std::string AnalyticsJsonLine(const AnalyticsRecord& record) {
  nlohmann::ordered_json line = {{"time", record.time}, {"kind", KindName(record.kind)}};
  if (record.kind == AnalyticsRecord::Kind::Simple) line["id"] = record.name;
  if (record.kind == AnalyticsRecord::Kind::Rich) {
    line["name"] = record.name;
    line["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.values) line["values"][key] = value;
  }
  // Text that is not UTF-8 is replaced rather than losing the event.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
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
