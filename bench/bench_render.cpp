#include <benchmark/benchmark.h>

#include <SDL.h>

#include "Allocations.h"
#include "BusiestWorld.h"
#include "content/PlayerScene.h"
#include "platform/device/Screen.h"
#include "render/OffscreenSurface.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibrary.h"
#include "ui/MainPanel.h"

namespace {

constexpr std::size_t kFullQueue = 20;

// The busiest world with the player's interface over it and its decoration
// shop open, drawn off screen (EGL; llvmpipe where there is no GPU).
class BusiestWorldOnScreen {
 public:
  BusiestWorldOnScreen(int width, int height)
      : world_((size_ = {width, height}, kFullQueue), SizedPlayerScene), target_(width, height) {
    MainPanel::Instance()->OpenVenueStandsPopUp();
    // Past the popup's opening motion.
    for (int settle = 0; settle < 60; ++settle) Logic();
    Draw();  // the glyphs and the picture made once
    Finish();
  }

  void Logic() { world_.Frame(); }
  void Prepare() { renderer_.Prepare(world_.scene(), size_); }
  // Builds and hands the frame to GL, without waiting for its pixels.
  void Draw() { renderer_.Draw(world_.scene(), target_); }
  void Finish() { target_.Present(); }

  std::size_t objects() const { return world_.objects(); }
  const render::SceneRenderer& renderer() const { return renderer_; }

 private:
  static platform::GameObject& SizedPlayerScene(platform::Scene& scene) {
    platform::Screen::SetSize(size_.x, size_.y);
    return content::BuildPlayerScene(scene);
  }
  static inline glm::ivec2 size_{540, 960};

  BusiestWorld world_;
  render::SdlLibrary sdl_{SDL_INIT_EVENTS};
  render::OffscreenSurface target_;
  render::SceneRenderer renderer_;
};

void Report(benchmark::State& state, const BusiestWorldOnScreen& world) {
  state.counters["objects"] = static_cast<double>(world.objects());
  state.counters["records"] = static_cast<double>(world.renderer().frame().records.size());
  state.counters["draw_calls"] = static_cast<double>(world.renderer().drawCalls());
}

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
  for (auto _ : state) {
    world.Draw();
    state.PauseTiming();
    world.Finish();
    state.ResumeTiming();
  }
  Report(state, world);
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
