#include <benchmark/benchmark.h>

#include "content/GameScene.h"
#include "core/CoinsController.h"
#include "platform/ClassWide.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/time/DateTime.h"

namespace {

// The whole start-up of a fresh process: the scene is built, the Controller
// wakes and reads the seven real table files from disk.
void BM_StartUpWithRealTables(benchmark::State& state) {
  for (auto _ : state) {
    platform::ResetClassWideState();
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    platform::Clock::Freeze(platform::DateTime::FromCivil(2026, 1, 1, 12));
    platform::Scene scene;
    content::BuildGameScene(scene);
    benchmark::DoNotOptimize(scene.objects().size());
  }
  platform::ResetClassWideState();
}
BENCHMARK(BM_StartUpWithRealTables)->Unit(benchmark::kMicrosecond);

void BM_GetCoinUnitNumber(benchmark::State& state) {
  const float amounts[] = {0.0f, 2.345f, 999.999f, 1500.0f, 2500000.0f, 123456789.0f, 4e9f};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CoinsController::GetCoinUnitNumber(amounts[i++ % 7]));
  }
}
BENCHMARK(BM_GetCoinUnitNumber);

}  // namespace
