#include <benchmark/benchmark.h>

#include "BusiestWorld.h"
#include "content/GameScene.h"

namespace {

// One frame of game logic (no drawing), spawns and removals included. The
// argument is the queue: 1 is the full queue of garbage level 20 (21 − G);
// 20, the longest queue of any level, bounds the frame from above.
void BM_BusiestCityFrame(benchmark::State& state) {
  BusiestWorld world(static_cast<std::size_t>(state.range(0)), &content::BuildGameScene);
  world.Measure(state);
}
BENCHMARK(BM_BusiestCityFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
