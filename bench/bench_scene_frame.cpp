#include <benchmark/benchmark.h>

#include "BusiestWorld.h"
#include "content/PlayerScene.h"

namespace {

// One frame of the whole scene a player has: the interface with all its
// per-frame checks (bar, buttons, offers, countdowns) over the busiest world.
void BM_WholeSceneFrame(benchmark::State& state) {
  BusiestWorld world(1, &content::BuildPlayerScene);
  world.Measure(state);
}
BENCHMARK(BM_WholeSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
