#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/Fresh.h"

namespace {

using platform::Log;
using LogTest = testing_support::Fresh;

TEST_F(LogTest, KeepsTheNewestLinesAndCountsThoseDropped) {
  std::ostringstream echo;
  Log::EchoTo(&echo);
  const std::size_t written = Log::kKeptMost + 10;
  for (std::size_t i = 0; i < written; ++i) Log::Info("line " + std::to_string(i));
  Log::EchoTo(nullptr);

  const auto& lines = Log::Lines();
  ASSERT_LE(lines.size(), Log::kKeptMost);
  ASSERT_GE(lines.size(), Log::kKept);
  EXPECT_EQ(lines.size() + Log::Dropped(), written);
  EXPECT_EQ(lines.back().text, "line " + std::to_string(written - 1));
  EXPECT_EQ(lines.front().text, "line " + std::to_string(Log::Dropped()));
  // The echo still saw every line.
  EXPECT_NE(echo.str().find("[info] line 0\n"), std::string::npos);

  Log::Clear();
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_EQ(Log::Dropped(), 0u);
}

TEST_F(LogTest, LinesWrittenAfterTheOldestWentReadAsWritten) {
  // Texts past the short-string size, of changing lengths, so that new lines
  // land in the storage of dropped ones longer and shorter than themselves.
  const auto text = [](std::size_t i) {
    return std::string(20 + i % 37, static_cast<char>('a' + i % 26)) + std::to_string(i);
  };
  const std::size_t written = 2 * Log::kKeptMost;
  for (std::size_t i = 0; i < written; ++i) Log::Warning(text(i));
  const auto& lines = Log::Lines();
  ASSERT_EQ(lines.size() + Log::Dropped(), written);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].text, text(Log::Dropped() + i)) << "line " << i;
  }
}

}  // namespace
