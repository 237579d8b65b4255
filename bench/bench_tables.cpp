#include <benchmark/benchmark.h>

#include "platform/ClassWide.h"
#include "platform/resources/Resources.h"
#include "tables/DataController.h"

namespace {

// Start-up step 3 as a fresh process runs it: the seven real table files read
// from disk through the registry and converted into the typed maps.
void BM_DataControllerInitFromRealTables(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    platform::ResetClassWideState();
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    state.ResumeTiming();

    DataController& data = DataController::Instance();
    data.Init();
    benchmark::DoNotOptimize(data.LevelUpDataList.size());
  }
}
BENCHMARK(BM_DataControllerInitFromRealTables)->Unit(benchmark::kMicrosecond);

}  // namespace
