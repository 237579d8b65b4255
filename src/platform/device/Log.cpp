#include "platform/device/Log.h"

#include <ostream>

#include "platform/ClassWide.h"

namespace platform {

namespace {
struct LogState {
  std::vector<LogLine> lines;
  std::ostream* echo = nullptr;
};
ClassWide<LogState> state;
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, const std::string& text) {
  state->lines.push_back({level, text});
  if (state->echo) *state->echo << "[" << LogLevelName(level) << "] " << text << '\n';
}

void Log::Info(const std::string& text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(const std::string& text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(const std::string& text) {
  Write(LogLevel::Error, text);
}
const std::vector<LogLine>& Log::Lines() {
  return state->lines;
}
void Log::Clear() {
  state->lines.clear();
}
void Log::EchoTo(std::ostream* stream) {
  state->echo = stream;
}

}  // namespace platform
