#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "BusiestWorldOnScreen.h"

namespace {

// The frame's records gathered, sorted and batched: the renderer's own CPU
// work before any GL call.
void BM_BusiestFrameGather(benchmark::State& state) {
  BusiestWorldOnScreen world(540, 960);
  world.Prepare();  // the first frame sizes the buffers and lays out the glyphs
  const std::uint64_t before = AllocationsSoFar();
  for (auto _ : state) world.Prepare();
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
  Report(state, world);
}
BENCHMARK(BM_BusiestFrameGather)->Unit(benchmark::kMillisecond);

// Building and submitting the frame: the above and every GL call, without
// the wait for its pixels (on llvmpipe the calls include its vertex work).
void BM_BusiestFrameSubmit(benchmark::State& state) {
  BusiestWorldOnScreen world(540, 960);
  MeasureSubmit(state, world);
}
BENCHMARK(BM_BusiestFrameSubmit)->Unit(benchmark::kMillisecond);

// The whole picture until its pixels are done, at the phone's sizes. The CPU
// column is the whole process's, the rasteriser's threads included: the
// work a frame costs, whatever else the machine is doing.
void BM_BusiestWholePicture(benchmark::State& state) {
  BusiestWorldOnScreen world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    world.Draw();
    world.Finish();
  }
  Report(state, world);
}
BENCHMARK(BM_BusiestWholePicture)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->ArgNames({"width", "height"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One whole frame: the game's logic, then the picture.
void BM_BusiestFrameWithPopup(benchmark::State& state) {
  BusiestWorldOnScreen world(540, 960);
  for (auto _ : state) {
    world.Logic();
    world.Draw();
    world.Finish();
  }
  Report(state, world);
}
BENCHMARK(BM_BusiestFrameWithPopup)->Unit(benchmark::kMillisecond);

}  // namespace
