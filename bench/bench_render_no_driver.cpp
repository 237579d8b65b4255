// The busiest frame's submission with the driver's work taken out: Mesa's
// no-op wrapper accepts every GL call and draws nothing, so what is left is
// the renderer's own CPU and GL's state handling, the part a GPU does not
// take over. Mesa reads the variable once, when the first screen is made:
// it is set here before the benchmarks start, and the renderer that
// answers then names itself "NOOP".
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "BusiestWorldOnScreen.h"

namespace {

const bool kNoDriver = setenv("GALLIUM_NOOP", "1", 1) == 0;

void BM_BusiestFrameSubmitNoDriver(benchmark::State& state) {
  BusiestWorldOnScreen world(540, 960);
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!kNoDriver || renderer != "NOOP") {
    state.SkipWithError(("the driver still draws: the renderer is " + renderer).c_str());
    return;
  }
  MeasureSubmit(state, world);
}
BENCHMARK(BM_BusiestFrameSubmitNoDriver)->Unit(benchmark::kMillisecond);

}  // namespace
