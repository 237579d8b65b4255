#pragma once

#include <cstddef>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BusiestWorld.h"
#include "content/PlayerScene.h"
#include "platform/device/Screen.h"
#include "render/OffscreenSurface.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibrary.h"
#include "ui/MainPanel.h"

// The busiest world with the player's interface over it and its decoration
// shop open, drawn off screen (EGL; llvmpipe where there is no GPU).
class BusiestWorldOnScreen {
 public:
  static constexpr std::size_t kFullQueue = 20;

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

inline void Report(benchmark::State& state, const BusiestWorldOnScreen& world) {
  state.counters["objects"] = static_cast<double>(world.objects());
  state.counters["records"] = static_cast<double>(world.renderer().frame().records.size());
  state.counters["draw_calls"] = static_cast<double>(world.renderer().drawCalls());
}

// Times the frame's building and submission, without the wait for its pixels.
inline void MeasureSubmit(benchmark::State& state, BusiestWorldOnScreen& world) {
  for (auto _ : state) {
    world.Draw();
    state.PauseTiming();
    world.Finish();
    state.ResumeTiming();
  }
  Report(state, world);
}
