/*
 * Searches the whole log afresh at each call, so a result covers every line it holds, not just
 * those of the latest step.
 */
#include "support/LogLines.h"

#include <algorithm>

#include "platform/device/Log.h"

namespace testing_support {

std::vector<std::string> ErrorLines() {
  std::vector<std::string> errors;
  for (const auto& line : platform::Log::Lines()) {
    if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
  }
  return errors;
}

// Compares text alone, whatever the line's level.
int LinesReading(const std::string& text) {
  const auto& lines = platform::Log::Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const auto& line) { return line.text == text; }));
}

int LinesContaining(const std::string& part) {
  const auto& lines = platform::Log::Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
    // A line with `part` in it twice counts once; an empty `part` matches every line.
    return line.text.find(part) != std::string::npos;
  }));
}

}  // namespace testing_support
