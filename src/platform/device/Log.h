#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  double time = 0;  // the game time when it was written
};

// The engine's log. Lines are kept so that tests and the simulation report
// can read what was written, but not without end: a long session writes a
// line per pickup, so once kKeptMost are held the oldest go, down to kKept
// (their texts' storage is kept for the lines that follow).
// A stream may echo lines as they come.
class Log {
 public:
  static constexpr std::size_t kKept = 10000;
  static constexpr std::size_t kKeptMost = kKept + kKept / 4;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // The newest lines, oldest first.
  static const std::vector<LogLine>& Lines();
  // How many of the oldest lines have gone since the start or the last Clear.
  static std::size_t Dropped();
  static void Clear();
  // Echoes every new line to `stream` (nullptr stops echoing).
  static void EchoTo(std::ostream* stream);
};

const char* LogLevelName(LogLevel level);

}  // namespace platform
