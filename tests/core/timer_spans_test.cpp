/*
 * Checks how times are stored under a key, read back and measured against the clock, and which
 * texts count as a date-time at all. Times go through TimerSpans into PlayerPrefs as text to the
 * second, so several tests allow for a lost fraction. The log is part of what is checked:
 * measuring a duration writes a line, and so does reading damaged text.
 */
#include "core/TimerSpans.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"

namespace {

using platform::Clock;
using platform::DateTime;
using platform::TimeSpan;

using DateTimes = testing_support::Fresh;

// The fraction is cut, not rounded: 9.600 seconds are stored as 09, and the time read back has no
// fraction either.
TEST_F(DateTimes, SavedToTheSecondInTheStoredForm) {
  TimerSpans::Instances().SaveDateTime("t", DateTime::FromCivil(2024, 3, 5, 14, 7, 9, 600));
  EXPECT_EQ(platform::PlayerPrefs::GetString("t"), "2024-03-05 14:07:09");
  EXPECT_EQ(TimerSpans::Instances().GetDateTime("t"), DateTime::FromCivil(2024, 3, 5, 14, 7, 9));
}

// The text is made in memory kept between writes: each write still stores
// its own time under its own key.
TEST_F(DateTimes, EachSaveStoresItsOwnTime) {
  TimerSpans& spans = TimerSpans::Instances();
  // The save to this key must replace a value of another kind, not just another text.
  platform::PlayerPrefs::SetInt("u", 3);
  spans.SaveDateTime("t", DateTime::FromCivil(2026, 6, 1, 10, 0, 59));
  spans.SaveDateTime("u", DateTime::FromCivil(1999, 12, 31, 23, 59, 59));
  spans.SaveDateTime("t", DateTime::FromCivil(2026, 6, 1, 10, 1, 0));
  EXPECT_EQ(platform::PlayerPrefs::GetString("t"), "2026-06-01 10:01:00");
  EXPECT_EQ(platform::PlayerPrefs::GetString("u"), "1999-12-31 23:59:59") << "over an int";
}

TEST_F(DateTimes, AbsentKeyReadsAsNowToTheSecond) {
  // With the clock at 5.750 seconds, a "now" cut to the second lies 0.75 s back, hence a bound of
  // one second instead of zero.
  Clock::Freeze(DateTime::FromCivil(2026, 1, 2, 3, 4, 5, 750));
  TimerSpans& spans = TimerSpans::Instances();
  const TimeSpan away = spans.TimerDuration(spans.GetDateTime("never"));
  EXPECT_LT(away.TotalSeconds(), 1.0);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("never")) << "a read writes nothing back";
}

TEST_F(DateTimes, DurationIsAbsoluteAndLogged) {
  TimerSpans& spans = TimerSpans::Instances();
  // Taken once and compared exactly below, which relies on the clock standing still during the
  // test.
  const DateTime now = Clock::Now();
  const TimeSpan ahead = spans.TimerDuration(now + TimeSpan::FromSeconds(2 * 3600));
  EXPECT_DOUBLE_EQ(ahead.TotalSeconds(), 7200.0);
  // The numbers are whole days, hours and minutes: 7200 s gives 0, 2, 0. Seconds are left out, so
  // the 30 in the next case do not show.
  EXPECT_EQ(platform::Log::Lines().back().text, "resume  List  0   2  0");

  const TimeSpan behind =
      spans.TimerDuration(now + TimeSpan::FromSeconds(-(3 * 86400 + 5 * 3600 + 7 * 60 + 30)));
  EXPECT_EQ(platform::Log::Lines().back().text, "resume  List  3   5  7");
  EXPECT_DOUBLE_EQ(behind.TotalSeconds(), 3 * 86400 + 5 * 3600 + 7 * 60 + 30);
}

TEST_F(DateTimes, DamagedStoredTextCountsAsNowWithAWarning) {
  platform::PlayerPrefs::SetString("t", "yesterday-ish");
  TimerSpans& spans = TimerSpans::Instances();
  EXPECT_LT(spans.TimerDuration(spans.GetDateTime("t")).TotalSeconds(), 1.0);
  // All lines are searched, because TimerDuration logs its own line after the warning and the last
  // line is therefore not the one wanted.
  bool warned = false;
  for (const auto& line : platform::Log::Lines()) {
    warned |= line.level == platform::LogLevel::Warning &&
              line.text.find("yesterday-ish") != std::string::npos;
  }
  EXPECT_TRUE(warned);
}

TEST_F(DateTimes, AHugeStoredTextIsQuotedByItsStartAndLength) {
  // The first character takes two bytes in UTF-8, so the length in the warning must be 2 +
  // 10,000,000 = 10000002, and the quoted start must keep both bytes together.
  const std::string huge = "\xC3\xA9" + std::string(10'000'000, 'x');
  platform::PlayerPrefs::SetString("t", huge);
  TimerSpans::Instances().GetDateTime("t");
  ASSERT_FALSE(platform::Log::Lines().empty());
  const std::string& warning = platform::Log::Lines().back().text;
  EXPECT_LT(warning.size(), 200u) << warning.substr(0, 200);
  EXPECT_NE(warning.find("\"\xC3\xA9xxx"), std::string::npos) << warning.substr(0, 200);
  EXPECT_NE(warning.find("(10000002 bytes)"), std::string::npos) << warning.substr(0, 200);
}

TEST(DateTimeText, ParsesOnlyTheStoredForm) {
  // 2024 is a leap year, so 29 February exists; the same day in 2023 heads the list of texts to
  // refuse.
  EXPECT_TRUE(DateTime::Parse("2024-02-29 23:59:59"));
  for (const char* bad : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
                          "2024-01-01 00:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00x", ""}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  const DateTime t = DateTime::FromCivil(1970, 1, 2);
  // A day is 86400 seconds of 10,000,000 ticks, which makes the first number the tick count at the
  // start of 1970-01-01.
  EXPECT_EQ(t.ticks, 621355968000000000LL + 86400LL * 10000000LL);
  EXPECT_EQ(t.Format(), "1970-01-02 00:00:00");
  // Formatting into an existing string must replace all of it; a longer old text would otherwise
  // leave its tail behind.
  std::string text = "a text longer than any date-time, written over";
  t.Format(text);
  EXPECT_EQ(text, "1970-01-02 00:00:00");
}

}  // namespace
