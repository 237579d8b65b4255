/*
 * Writes a moment to the store as text, reads it back and measures its distance from the present.
 */
#include "core/TimerSpans.h"

#include <cstdlib>

#include "core/StoredValues.h"
#include "platform/ClassWide.h"
#include "platform/device/Excerpt.h"
#include "platform/device/Log.h"
#include "platform/store/PlayerPrefs.h"

using platform::Clock;
using platform::DateTime;
using platform::TimeSpan;

namespace {
platform::ClassWideInstance<TimerSpans> instance;
}

TimerSpans& TimerSpans::Instances() {
  return instance.get();
}

void TimerSpans::SaveDateTime(const std::string& key, DateTime _time) {
  _time.Format(text_);
  platform::PlayerPrefs::SetString(key, text_);
}

DateTime TimerSpans::GetDateTime(const std::string& key) {
  // The present is the default in its stored form, so an absent key goes through the same parse as
  // a saved one and raises no warning.
  const std::string now = Clock::Now().Format();
  const std::string text = StoredValues::Text(key, now);
  if (auto parsed = DateTime::Parse(text)) return *parsed;
  platform::Log::Warning("Stored date-time under " + key +
                         " is not a date-time: " + platform::QuotedExcerpt(text));
  return *DateTime::Parse(now);
}

TimeSpan TimerSpans::TimerDuration(DateTime _time) {
  const DateTime now = Clock::Now();
  // The sign is dropped: a stored time two hours ahead of the clock gives the same span as one two
  // hours behind.
  const TimeSpan span{std::llabs(_time.ticks - now.ticks)};
  platform::Log::Info("resume  List  " + std::to_string(span.Days()) + "   " +
                      std::to_string(span.Hours()) + "  " + std::to_string(span.Minutes()));
  return span;
}
