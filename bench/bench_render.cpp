#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "city/CitysObjTools.h"
#include "city/CitysTimeCountDown.h"
#include "city/PlayerManager.h"
#include "content/PlayerScene.h"
#include "core/StoreKeys.h"
#include "platform/ClassWide.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/DateTime.h"
#include "render/OffscreenTarget.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibrary.h"
#include "ui/MainPanel.h"

namespace {

using platform::PlayerPrefs;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kTopLevel = 20;
constexpr int kTopDecorationLevel = 5;
constexpr std::size_t kConvoy = 20;
constexpr std::size_t kFullQueue = 20;

// World 1 at its busiest, as the city frame benchmark has it (every upgrade
// and decoration at the top, twenty cars, the full queue, a boost fed every
// frame), with the player's interface over it and its decoration shop open,
// drawn off screen at 540 x 960 by SDL's software renderer.
class BusiestWorldOnScreen {
 public:
  BusiestWorldOnScreen() {
    platform::ResetClassWideState();
    platform::Screen::SetSize(kWidth, kHeight);
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    platform::Random::InitState(1);
    platform::Clock::Freeze(platform::DateTime::FromCivil(2026, 1, 1, 12));
    const std::string world = StoreKeys::DefaultWorld;
    for (const char* prefix :
         {StoreKeys::ToolsLvPrefix, StoreKeys::SpeedLvPrefix, StoreKeys::GarbageLvPrefix}) {
      PlayerPrefs::SetInt(StoreKeys::WorldKey(prefix, world), kTopLevel);
    }
    PlayerPrefs::SetInt("streetlamp_" + world, kTopDecorationLevel);
    PlayerPrefs::SetInt("bus_" + world, kTopDecorationLevel);
    PlayerPrefs::SetInt("character_" + world, kTopLevel);

    scene_ = std::make_unique<platform::Scene>();
    content::BuildPlayerScene(*scene_);
    scene_->Step(kStep);
    people().InitDetection();
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Logic();
      if (people().CarsListPool.size() == kConvoy &&
          CitysObjTools::Instances()->CitysListPool.size() == 3) {
        MainPanel::Instance()->OpenVenueStandsPopUp();
        // Past the popup's opening motion.
        for (int settle = 0; settle < 60; ++settle) Logic();
        return;
      }
    }
    throw std::runtime_error("the busiest world never reached twenty cars and three tiles");
  }
  ~BusiestWorldOnScreen() {
    scene_.reset();
    platform::ResetClassWideState();
  }

  void Logic() {
    while (people().PlayerListPool.size() < kFullQueue) people().InitInstant();
    CitysTimeCountDown::Instances()->StartCarsSpeedOpen(fireworksType::white);
    scene_->Step(kStep);
  }

  void Draw() {
    renderer_.Draw(*scene_);
    SDL_RenderPresent(&target_.renderer());
  }

  std::size_t objects() const { return scene_->objects().size(); }

 private:
  static PlayerManager& people() { return *PlayerManager::Instance(); }

  render::SdlLibrary sdl_{SDL_INIT_EVENTS};
  render::OffscreenTarget target_{kWidth, kHeight};
  render::SceneRenderer renderer_{target_.renderer(), target_.surface()};
  std::unique_ptr<platform::Scene> scene_;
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
