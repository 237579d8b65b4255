#include "core/StoredValues.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "core/SaveRepair.h"
#include "platform/device/Excerpt.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using platform::StoredValue;

// A value as the log shows it, texts quoted so that "12" and 12 differ.
std::string Shown(const StoredValue& value) {
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::to_string(*whole);
  if (const auto* real = std::get_if<float>(&value)) return SaveRepair::NumberText(*real);
  return platform::QuotedExcerpt(std::get<std::string>(value));
}

// The number a text holds when the whole text is one, in plain decimal.
std::optional<float> NumberIn(const std::string& text) {
  float value = 0.0f;
  const char* last = text.data() + text.size();
  const auto read = std::from_chars(text.data(), last, value, std::chars_format::fixed);
  if (text.empty() || read.ec != std::errc() || read.ptr != last) return std::nullopt;
  return value;
}

// A float as an int: its whole part, within the int's range; none when not a
// number or infinite.
std::optional<std::int32_t> WholePart(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  constexpr float kAboveTop = 2147483648.0f;  // 2^31, the first float past the largest int
  if (value >= kAboveTop) return std::numeric_limits<std::int32_t>::max();
  if (value < -kAboveTop) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

namespace StoredValues {

std::int32_t Int(const std::string& key, const StoredValue* stored, std::int32_t fallback) {
  if (!stored) return fallback;
  if (const auto* whole = std::get_if<std::int32_t>(stored)) return *whole;
  const auto* real = std::get_if<float>(stored);
  const std::optional<float> number =
      real ? std::optional<float>(*real) : NumberIn(std::get<std::string>(*stored));
  const std::optional<std::int32_t> read = number ? WholePart(*number) : std::nullopt;
  const std::int32_t sound = read.value_or(fallback);
  // A whole float is the same number; anything else is told.
  if (!real || !read || static_cast<float>(sound) != *real) {
    SaveRepair::ReportWrongKind(key, Shown(*stored), std::to_string(sound));
  }
  return sound;
}

float Float(const std::string& key, const StoredValue* stored, float fallback) {
  if (!stored) return fallback;
  if (const auto* real = std::get_if<float>(stored)) return *real;
  if (const auto* whole = std::get_if<std::int32_t>(stored)) return static_cast<float>(*whole);
  const float sound = NumberIn(std::get<std::string>(*stored)).value_or(fallback);
  SaveRepair::ReportWrongKind(key, Shown(*stored), SaveRepair::NumberText(sound));
  return sound;
}

std::string Text(const std::string& key, const StoredValue* stored, const std::string& fallback) {
  if (!stored) return fallback;
  if (const auto* text = std::get_if<std::string>(stored)) return *text;
  SaveRepair::ReportWrongKind(key, Shown(*stored), platform::QuotedExcerpt(fallback));
  return fallback;
}

std::int32_t Int(const std::string& key, std::int32_t fallback) {
  return Int(key, platform::PlayerPrefs::store().Find(key), fallback);
}

float Float(const std::string& key, float fallback) {
  return Float(key, platform::PlayerPrefs::store().Find(key), fallback);
}

std::string Text(const std::string& key, const std::string& fallback) {
  return Text(key, platform::PlayerPrefs::store().Find(key), fallback);
}

}  // namespace StoredValues
