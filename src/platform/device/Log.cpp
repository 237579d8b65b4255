/*
 * Holds the log's lines in state shared by the whole program. Info, Warning and Error all pass
 * through Write, which trims the oldest lines when the store is full, appends the new one with the
 * game time and then echoes it. Texts move from dropped lines to spares and back into new lines.
 */
#include "platform/device/Log.h"

#include <ostream>

#include "platform/ClassWide.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
struct LogState {
  std::vector<LogLine> lines;
  // Texts of dropped lines, emptied, whose storage new lines take over.
  std::vector<std::string> spareTexts;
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

void Log::Write(LogLevel level, std::string_view text) {
  auto& lines = state->lines;
  auto& spare = state->spareTexts;
  if (lines.size() >= Log::kKeptMost) {
    // In batches, so that each line costs the same on average.
    const std::size_t gone = lines.size() - Log::kKept + 1;
    for (std::size_t i = 0; i < gone; ++i) spare.push_back(std::move(lines[i].text));
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(gone));
    state->dropped += gone;
  }
  std::string kept;
  if (!spare.empty()) {
    kept = std::move(spare.back());
    spare.pop_back();
  }
  // Assigning into a recycled string can reuse its storage instead of allocating.
  kept.assign(text);
  lines.push_back({level, std::move(kept), Time::time()});
  if (state->echo) *state->echo << "[" << LogLevelName(level) << "] " << text << '\n';
}

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}
// The reference is to the live list: a later Write or Clear can invalidate iterators and
// references to its lines.
const std::vector<LogLine>& Log::Lines() {
  return state->lines;
}
std::size_t Log::Dropped() {
  return state->dropped;
}
void Log::Clear() {
  state->lines.clear();
  state->spareTexts.clear();
  state->dropped = 0;
}
void Log::EchoTo(std::ostream* stream) {
  state->echo = stream;
}

}  // namespace platform
