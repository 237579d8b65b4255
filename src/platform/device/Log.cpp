#include "platform/device/Log.h"

#include <ostream>

#include "platform/ClassWide.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
struct LogState {
  std::vector<LogLine> lines;
  std::size_t dropped = 0;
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
  auto& lines = state->lines;
  if (lines.size() >= Log::kKeptMost) {
    // In batches, so that each line costs the same on average.
    const std::size_t gone = lines.size() - Log::kKept + 1;
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(gone));
    state->dropped += gone;
  }
  lines.push_back({level, text, Time::time()});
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
std::size_t Log::Dropped() {
  return state->dropped;
}
void Log::Clear() {
  state->lines.clear();
  state->dropped = 0;
}
void Log::EchoTo(std::ostream* stream) {
  state->echo = stream;
}

}  // namespace platform
