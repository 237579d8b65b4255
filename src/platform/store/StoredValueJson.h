#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"

namespace platform {

// A stored value as the browser keeps it in JSON: ints as integers, floats
// as numbers with a point, texts as strings; JSON has no infinities or NaN,
// so those floats are kept as {"float": "inf"}.
nlohmann::json StoredValueJson(const StoredValue& value);

// The value, or none with what the JSON holds instead in `problem`.
std::optional<StoredValue> StoredValueFromJson(const nlohmann::json& value, std::string& problem);

}  // namespace platform
