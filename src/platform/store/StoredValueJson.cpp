/*
 * Converts between the store's variant and JSON, where the JSON type decides which alternative is
 * read back, and a refused value returns nothing with the reason in `problem`, which success
 * leaves untouched.
 */
#include "platform/store/StoredValueJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

using nlohmann::json;

json StoredValueJson(const StoredValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  const float f = std::get<float>(value);
  // Widening to double is exact, so the narrowing cast on reading gives back the same float.
  if (std::isfinite(f)) return static_cast<double>(f);
  return json{{"float", std::isnan(f) ? "nan" : (f > 0 ? "inf" : "-inf")}};
}

std::optional<StoredValue> StoredValueFromJson(const json& value, std::string& problem) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) {
    // The parser reads a number without a sign as unsigned.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <=
                  static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
            : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                  value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    // 2147483647 fits, while 2147483648 is refused instead of wrapping to a negative int.
    if (!fits) {
      problem = "an int beyond 32 bits";
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
  }
  if (value.is_number_float()) return static_cast<float>(value.get<double>());
  // The key is checked before indexing because a const object must not be indexed by a missing
  // key; an unknown name falls through to the refusal below.
  if (value.is_object() && value.size() == 1 && value.contains("float")) {
    const json& name = value["float"];
    if (name == "inf") return std::numeric_limits<float>::infinity();
    if (name == "-inf") return -std::numeric_limits<float>::infinity();
    if (name == "nan") return std::numeric_limits<float>::quiet_NaN();
  }
  problem = std::string("a value of another kind (") + value.type_name() + ")";
  return std::nullopt;
}

}  // namespace platform
