// The whole game on arbitrary store values and table cells: the real tables
// with some cells changed, a value of any kind (or none) under every key the
// game stores, then start-up and a few hundred frames with the greedy player.
// A start-up that refuses the tables is a pass; a crash, undefined behaviour,
// or a wallet or level that reads unsound afterwards is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "GameKeys.h"
#include "GameTables.h"
#include "PlayedGame.h"
#include "platform/store/MemoryStore.h"
#include "tables/TableSchemas.h"
#include "tables/tool/TableFile.h"

namespace {

Cell FuzzedCell(FuzzedDataProvider& data, ColumnType type) {
  // A value of any kind, taken as the column's type.
  const auto value = FuzzedValue(data);
  const float* real = value ? std::get_if<float>(&*value) : nullptr;
  const std::int32_t* whole = value ? std::get_if<std::int32_t>(&*value) : nullptr;
  if (type == ColumnType::Int) {
    if (whole) return *whole;
    return data.ConsumeIntegral<std::int32_t>();
  }
  if (real) return *real;
  if (whole) return static_cast<float>(*whole);
  return data.ConsumeFloatingPoint<float>();
}

void InstallChangedTables(FuzzedDataProvider& data) {
  std::vector<std::vector<CellRow>> tables = RealTables();
  const int edits = data.ConsumeIntegralInRange(0, 6);
  for (int e = 0; e < edits; ++e) {
    const std::size_t t = data.ConsumeIntegralInRange<std::size_t>(0, tables.size() - 1);
    const TableSchema& schema = AllTableSchemas()[t];
    std::vector<CellRow>& rows = tables[t];
    if (rows.empty()) continue;
    const std::size_t r = data.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1);
    switch (data.ConsumeIntegralInRange(0, 9)) {
      case 0:  // a row lost
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(r));
        break;
      case 1:  // a row twice
        rows.push_back(rows[r]);
        break;
      default: {
        const std::size_t c =
            data.ConsumeIntegralInRange<std::size_t>(0, schema.columns.size() - 1);
        rows[r][c] = FuzzedCell(data, schema.columns[c].type);
      }
    }
  }
  InstallTables(tables);
}

std::unique_ptr<platform::MemoryStore> FuzzedStore(FuzzedDataProvider& data) {
  auto store = std::make_unique<platform::MemoryStore>();
  for (const std::string& key : AllGameKeys()) {
    if (const auto value = FuzzedValue(data)) store->Set(key, *value);
  }
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fuzzed(data, size);
  InstallChangedTables(fuzzed);
  auto store = FuzzedStore(fuzzed);
  constexpr float kSteps[] = {1.0f / 60.0f, 0.1f, 0.5f, 1.0f};
  PlayFuzzedGame(fuzzed, std::move(store), kSteps, 400);
  return 0;
}
