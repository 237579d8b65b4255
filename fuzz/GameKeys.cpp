/*
 * Turns fuzzer bytes into stored values and lists the keys they can go under. FuzzedValue draws a
 * kind first, then a helper draws the value, either from a fixed list of edge cases or freely. The
 * same bytes give the same value.
 */
#include "GameKeys.h"

#include <cstdint>
#include <limits>

#include "core/StoreKeys.h"

namespace {

// The list sits on and beside limits: 19, 20 and 21 surround the top upgrade level of 20, and 34,
// 35 and 36 the top player level of 35. Free draws over the 32-bit range would seldom hit them.
std::int32_t FuzzedInt(FuzzedDataProvider& data) {
  constexpr std::int32_t kNear[] = {0,
                                    -1,
                                    1,
                                    2,
                                    4,
                                    5,
                                    6,
                                    15,
                                    19,
                                    20,
                                    21,
                                    25,
                                    34,
                                    35,
                                    36,
                                    9999,
                                    std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::max() - 1,
                                    std::numeric_limits<std::int32_t>::min()};
  if (data.ConsumeBool()) return data.PickValueInArray(kNear);
  return data.ConsumeIntegral<std::int32_t>();
}

float FuzzedFloat(FuzzedDataProvider& data) {
  constexpr float kNear[] = {0.0f,
                             -0.0f,
                             -1.0f,
                             1.0f,
                             299.5f,
                             900.0f,
                             1e9f,
                             -1e30f,
                             1e30f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
  // ConsumeFloatingPoint stays between the lowest and largest finite float, so NaN and the
  // infinities come from the list alone.
  if (data.ConsumeBool()) return data.PickValueInArray(kNear);
  return data.ConsumeFloatingPoint<float>();
}

// World_0 lies outside the four worlds, and 2026-02-30 25:61:61 has a date-time's shape with
// impossible fields: near misses that random text would hardly produce.
std::string FuzzedText(FuzzedDataProvider& data) {
  constexpr const char* kNear[] = {"World_1",
                                   "World_2",
                                   "World_3",
                                   "World_4",
                                   "World_0",
                                   "None",
                                   "",
                                   "on",
                                   "off",
                                   "0",
                                   "1",
                                   "2026-12-25 01:00:00",
                                   "1970-01-01 00:00:00",
                                   "9999-12-31 23:59:59",
                                   "2026-02-30 25:61:61",
                                   "0000-00-00 00:00:00"};
  if (data.ConsumeBool()) return data.PickValueInArray(kNear);
  return data.ConsumeRandomLengthString(40);
}

}  // namespace

const std::vector<std::string>& AllGameKeys() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> names;
    for (const auto& [key, kind] : StoreKeys::AllKeys()) names.push_back(key);
    return names;
  }();
  return keys;
}

std::optional<platform::StoredValue> FuzzedValue(FuzzedDataProvider& data) {
  // The kind is drawn without knowing the key, so a key can get text where the game stores a
  // number. Exhausted input draws 0, which means absent.
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 1:
      return FuzzedInt(data);
    case 2:
      return FuzzedFloat(data);
    case 3:
      return FuzzedText(data);
    default:
      return std::nullopt;
  }
}
