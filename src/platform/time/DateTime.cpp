/*
 * Converts between tick counts and calendar fields, and supplies a replaceable current time. Both
 * directions pass through a day number counted from 1970, which kEpochDays shifts to the year 1
 * origin of the ticks; the time of day is the remainder within a day. The clock's static methods
 * share one state, in which a frozen time outranks a set source, and that outranks the system
 * clock.
 */
#include "platform/time/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/ClassWide.h"

namespace platform {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last. 1970-01-01 becomes day 306 of year 1969.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The days before the month in the March-based year, plus the day: April is month 1, and (153 +
  // 2) / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  unsigned month, day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. On the era's last day 146096 - 100 + 4 - 1 =
  // 145999 gives year 399; without the last term it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), m, d};
}

Civil CivilOf(std::int64_t ticks) {
  return CivilFromDays(ticks / kTicksPerDay - kEpochDays);
}
std::int64_t TickOfDay(std::int64_t ticks) {
  return ticks % kTicksPerDay;
}

DateTime SystemLocalNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec, static_cast<int>(ms));
}

struct ClockState {
  std::function<DateTime()> source;
  std::optional<DateTime> frozen;
};
ClassWide<ClockState> clock;

}  // namespace

// Parts out of range are not refused here but carry over: 30 February 2023 becomes 2 March.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  return {seconds * TimeSpan::kTicksPerSecond + millisecond * 10'000LL};
}

int DateTime::year() const {
  return CivilOf(ticks).year;
}
int DateTime::month() const {
  return static_cast<int>(CivilOf(ticks).month);
}
int DateTime::day() const {
  return static_cast<int>(CivilOf(ticks).day);
}
int DateTime::hour() const {
  return static_cast<int>(TickOfDay(ticks) / (TimeSpan::kTicksPerSecond * 3600));
}
int DateTime::minute() const {
  return static_cast<int>(TickOfDay(ticks) / (TimeSpan::kTicksPerSecond * 60) % 60);
}
int DateTime::second() const {
  return static_cast<int>(TickOfDay(ticks) / TimeSpan::kTicksPerSecond % 60);
}
int DateTime::millisecond() const {
  return static_cast<int>(TickOfDay(ticks) / 10'000 % 1000);
}

std::string DateTime::Format() const {
  std::string text;
  Format(text);
  return text;
}

void DateTime::Format(std::string& text) const {
  const Civil c = CivilOf(ticks);
  char written[32];
  std::snprintf(written, sizeof written, "%04d-%02u-%02u %02d:%02d:%02d", c.year, c.month, c.day,
                hour(), minute(), second());
  text.assign(written);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  // The %c catches a character after the seconds, so a seventh match means the text goes on too
  // long.
  if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h,
                                       &mi, &s, &tail) != 6) {
    return std::nullopt;
  }
  // A two-character field can read as negative, such as "-5", hence the lower bounds. The day's
  // upper limit depends on month and year and is left to the round trip below.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 ||
      s < 0) {
    return std::nullopt;
  }
  const DateTime parsed = FromCivil(y, mo, d, h, mi, s);
  // A day past the month's end would roll over into the next month.
  if (parsed.day() != d) return std::nullopt;
  return parsed;
}

DateTime Clock::Now() {
  if (clock->frozen) return *clock->frozen;
  if (clock->source) return clock->source();
  return SystemLocalNow();
}

void Clock::Set(std::function<DateTime()> source) {
  // A frozen time left in place would hide the new source.
  clock->frozen.reset();
  clock->source = std::move(source);
}

void Clock::Freeze(DateTime now) {
  clock->frozen = now;
}

// Starts from Now(), so a running clock ends up frozen at its current time plus the span.
void Clock::Advance(TimeSpan span) {
  clock->frozen = Now() + span;
}

void Clock::UseSystemClock() {
  clock->frozen.reset();
  clock->source = nullptr;
}

}  // namespace platform
