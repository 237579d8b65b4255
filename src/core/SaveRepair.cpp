/*
 * Clamps or replaces unfit stored numbers and passes them to Report, which remembers key and value
 * pairs for the life of the process to keep repeated reads from flooding the log. The functions
 * return the usable value and write nothing to the store, so the same repair happens again at the
 * next read.
 */
#include "core/SaveRepair.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"

namespace {

// The key and value of every repair logged in this process.
platform::ClassWide<std::set<std::pair<std::string, std::string>>> reported;
platform::ClassWide<std::vector<std::string>> wrongKindKeys;

}  // namespace

namespace SaveRepair {

std::string NumberText(float value) {
  // Gives one spelling for NaN, whatever its sign.
  if (std::isnan(value)) return "NaN";
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

void Report(const std::string& key, const std::string& value, const std::string& readAs) {
  if (!reported->emplace(key, value).second) return;
  platform::Log::Warning("Stored value " + key + " = " + value + " is unfit; read as " + readAs);
}

void ReportWrongKind(const std::string& key, const std::string& value, const std::string& readAs) {
  Report(key, value, readAs);
  std::vector<std::string>& keys = *wrongKindKeys;
  // A key met again with another value logs a second line but is listed once.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

const std::vector<std::string>& WrongKindKeys() {
  return *wrongKindKeys;
}

std::int32_t Level(const std::string& key, std::int32_t stored, std::int32_t highest) {
  // std::clamp needs its upper bound at or above the lower one, so a highest of 0 must not reach
  // it.
  const std::int32_t top = highest > 0 ? highest : std::numeric_limits<std::int32_t>::max();
  const std::int32_t sound = std::clamp(stored, 1, top);
  if (sound != stored) Report(key, std::to_string(stored), std::to_string(sound));
  return sound;
}

float Amount(const std::string& key, float stored) {
  if (std::isfinite(stored) && stored >= 0.0f) return stored;
  Report(key, NumberText(stored), "0");
  return 0.0f;
}

float CountdownSeconds(const std::string& key, float stored) {
  constexpr float kYear = 365.0f * 24.0f * 3600.0f;
  // NaN would pass through std::clamp unchanged, so finiteness is tested first; a finite -5
  // becomes -1.
  const float sound = std::isfinite(stored) ? std::clamp(stored, -1.0f, kYear) : 0.0f;
  if (std::bit_cast<std::uint32_t>(sound) != std::bit_cast<std::uint32_t>(stored)) {
    Report(key, NumberText(stored), NumberText(sound));
  }
  return sound;
}

std::int32_t NextCount(const std::string& key, std::int32_t stored) {
  if (stored < std::numeric_limits<std::int32_t>::max()) return stored + 1;
  Report(key, std::to_string(stored), "the largest count, which it keeps");
  return stored;
}

}  // namespace SaveRepair
