#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// A span of time in ticks of 100 ns.
struct TimeSpan {
  std::int64_t ticks = 0;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static TimeSpan FromSeconds(double seconds) {
    return {static_cast<std::int64_t>(seconds * kTicksPerSecond)};
  }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  // The whole days, and the hours, minutes and seconds parts after them.
  std::int64_t Days() const { return ticks / (kTicksPerSecond * 86400); }
  int Hours() const { return static_cast<int>(ticks / (kTicksPerSecond * 3600) % 24); }
  int Minutes() const { return static_cast<int>(ticks / (kTicksPerSecond * 60) % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
};

// A calendar date-time without zone, counted in ticks of 100 ns since
// 0001-01-01 00:00:00.
struct DateTime {
  std::int64_t ticks = 0;

  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, int millisecond = 0);
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;

  // "yyyy-MM-dd HH:mm:ss", fractions dropped.
  std::string Format() const;
  // The same text written over `text`, whose memory is reused: for a time
  // written often.
  void Format(std::string& text) const;
  // Reads the form Format writes; nothing for any other text or an impossible date.
  static std::optional<DateTime> Parse(const std::string& text);

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

// The device's local date-time; tests and the simulation put in their own.
class Clock {
 public:
  static DateTime Now();
  static void Set(std::function<DateTime()> source);
  // Freezes the clock at `now`; Advance moves a frozen clock on.
  static void Freeze(DateTime now);
  static void Advance(TimeSpan span);
  static void UseSystemClock();
};

}  // namespace platform
