#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's log. Every line is kept so that tests and the simulation
// report can read what was written; a stream may echo lines as they come.
class Log {
 public:
  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Write(LogLevel level, const std::string& text);

  static const std::vector<LogLine>& Lines();
  static void Clear();
  // Echoes every new line to `stream` (nullptr stops echoing).
  static void EchoTo(std::ostream* stream);
};

const char* LogLevelName(LogLevel level);

}  // namespace platform
