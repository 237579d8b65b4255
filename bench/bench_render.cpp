#include <benchmark/benchmark.h>

#include <SDL.h>

#include "BusiestWorld.h"
#include "content/PlayerScene.h"
#include "platform/device/Screen.h"
#include "render/OffscreenTarget.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibrary.h"
#include "ui/MainPanel.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr std::size_t kFullQueue = 20;

// The busiest world with the player's interface over it and its decoration
// shop open, drawn off screen at 540 x 960 by SDL's software renderer.
class BusiestWorldOnScreen {
 public:
  BusiestWorldOnScreen() {
    MainPanel::Instance()->OpenVenueStandsPopUp();
    // Past the popup's opening motion.
    for (int settle = 0; settle < 60; ++settle) Logic();
  }

  void Logic() { world_.Frame(); }

  void Draw() {
    renderer_.Draw(world_.scene());
    SDL_RenderPresent(&target_.renderer());
  }

  std::size_t objects() const { return world_.objects(); }

 private:
  static BusiestWorld::Builder SizedPlayerScene() {
    return [](platform::Scene& scene) -> platform::GameObject& {
      platform::Screen::SetSize(kWidth, kHeight);
      return content::BuildPlayerScene(scene);
    };
  }

  BusiestWorld world_{kFullQueue, SizedPlayerScene()};
  render::SdlLibrary sdl_{SDL_INIT_EVENTS};
  render::OffscreenTarget target_{kWidth, kHeight};
  render::SceneRenderer renderer_{target_.renderer(), target_.surface()};
};

// One whole frame: the game's logic, then the picture of the world and the
// interface with the popup open.
void BM_BusiestFrameWithPopup(benchmark::State& state) {
  BusiestWorldOnScreen world;
  for (auto _ : state) {
    world.Logic();
    world.Draw();
  }
  state.counters["objects"] = static_cast<double>(world.objects());
}
BENCHMARK(BM_BusiestFrameWithPopup)->Unit(benchmark::kMillisecond);

// The picture alone, to tell drawing from logic.
void BM_BusiestPictureWithPopup(benchmark::State& state) {
  BusiestWorldOnScreen world;
  for (auto _ : state) world.Draw();
}
BENCHMARK(BM_BusiestPictureWithPopup)->Unit(benchmark::kMillisecond);

}  // namespace
