// The whole game on tables that pass the check: the real tables with cells,
// whole columns or rows scaled towards and past every bound, the tables the
// check refuses skipped, then a mid-game save (levels, decorations, coins and
// a time away) and up to a few thousand frames with the greedy player. Run
// with a time and memory limit per input (scripts/fuzz.sh), a hang or a
// runaway heap is a finding, as is a crash or a wallet that reads unsound.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "GameTables.h"
#include "PlayedGame.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/DateTime.h"
#include "tables/TableSchemas.h"

namespace {

// A value near the one the tables hold, or near a bound of the check.
Cell Scaled(FuzzedDataProvider& data, const Cell& real) {
  constexpr double kFactors[] = {0.0,   -1.0, 1e-15, 1e-6, 1e-3, 0.1, 0.5,  0.999,
                                 1.001, 2.0,  10.0,  1e3,  1e6,  1e9, 1e15, 1e30};
  const double factor = data.ConsumeBool() ? data.PickValueInArray(kFactors)
                                           : data.ConsumeFloatingPointInRange(-2.0, 1e6);
  const double value = CellNumber(real) * factor;
  if (std::holds_alternative<std::int32_t>(real)) {
    if (!(std::fabs(value) < 2e9)) return real;
    return static_cast<std::int32_t>(value);
  }
  return static_cast<float>(value);
}

std::vector<std::vector<CellRow>> FuzzedTables(FuzzedDataProvider& data) {
  std::vector<std::vector<CellRow>> tables = RealTables();
  const int edits = data.ConsumeIntegralInRange(1, 5);
  for (int e = 0; e < edits; ++e) {
    std::vector<CellRow>& rows =
        tables[data.ConsumeIntegralInRange<std::size_t>(0, tables.size() - 1)];
    if (rows.empty()) continue;
    // Never the key: the check refuses any change there.
    const std::size_t c = data.ConsumeIntegralInRange<std::size_t>(1, rows[0].size() - 1);
    if (data.ConsumeBool()) {
      const std::size_t r = data.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1);
      rows[r][c] = Scaled(data, rows[r][c]);
    } else {
      const Cell factorOf = Scaled(data, Cell{1.0f});
      for (CellRow& row : rows) {
        row[c] = std::holds_alternative<float>(row[c])
                     ? Cell{static_cast<float>(CellNumber(row[c]) * CellNumber(factorOf))}
                     : row[c];
      }
    }
  }
  return tables;
}

std::unique_ptr<platform::MemoryStore> MidGameSave(FuzzedDataProvider& data) {
  auto store = std::make_unique<platform::MemoryStore>();
  store->Set("SecenesType", std::string("World_1"));
  store->Set("CurrentLv", data.ConsumeIntegralInRange<std::int32_t>(1, 35));
  for (const char* upgrade : {"m_iToolsLv_World_1", "m_iSpeedLv_World_1", "m_iGarbagelv_World_1"}) {
    store->Set(upgrade, data.ConsumeIntegralInRange<std::int32_t>(1, 20));
  }
  for (const char* decoration : {"streetlamp_World_1", "bus_World_1"}) {
    store->Set(decoration, data.ConsumeIntegralInRange<std::int32_t>(1, 5));
  }
  store->Set("currentCoins_World_1", data.ConsumeFloatingPointInRange<float>(0.0f, 1e12f));
  const double away = data.ConsumeFloatingPointInRange<double>(0.0, 40.0 * 86400);
  const platform::DateTime left =
      platform::DateTime::FromCivil(2026, 12, 25, 1, 0, 0) + platform::TimeSpan::FromSeconds(-away);
  store->Set("OfflineRewardDataTime", left.Format());
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fuzzed(data, size);
  InstallTables(FuzzedTables(fuzzed));
  auto store = MidGameSave(fuzzed);
  constexpr float kSteps[] = {1.0f / 60.0f, 0.1f, 1.0f, 5.0f};
  PlayFuzzedGame(fuzzed, std::move(store), kSteps, 3000);
  return 0;
}
