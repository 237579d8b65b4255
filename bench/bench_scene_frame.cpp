#include <benchmark/benchmark.h>

#include "BusiestWorld.h"
#include "content/PlayerScene.h"

namespace {

// One frame of the whole scene a player has: the interface with all its
// per-frame checks (bar, buttons, offers, countdowns) over the busiest world.
void BM_WholeSceneFrame(benchmark::State& state) {
  BusiestWorld world(1, &content::BuildPlayerScene);
  for (auto _ : state) world.Frame();
  state.counters["objects"] = static_cast<double>(world.objects());
}
BENCHMARK(BM_WholeSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
