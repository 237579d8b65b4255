#pragma once

#include <string>

// The kind of a garbage item; it picks the item's pickup effect, never its value.
enum class GarbageType {
  garbage_1 = 0,
  garbage_2 = 1,
  garbage_3 = 2,
  garbage_4 = 3,
  garbage_5 = 4,
  garbage_6 = 5,
  garbage_7 = 6,
  garbage_8 = 7,
  garbage_9 = 8,
  garbage_10 = 9,
  garbage_11 = 10,
  garbage_12 = 11,
  garbage_13 = 12,
  garbage_14 = 13,
  garbage_15 = 14,
  garbage_16 = 15,
  garbage_17 = 16,
  garbage_18 = 17,
  garbage_19 = 18,
  garbage_20 = 19
};

// "garbage_1" … "garbage_20", as the pickup writes it to the log.
inline std::string GarbageTypeName(GarbageType type) {
  return "garbage_" + std::to_string(static_cast<int>(type) + 1);
}
