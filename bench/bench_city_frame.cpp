#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "city/CitysObjTools.h"
#include "city/CitysTimeCountDown.h"
#include "city/PlayerManager.h"
#include "content/GameScene.h"
#include "core/StoreKeys.h"
#include "platform/ClassWide.h"
#include "platform/device/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/DateTime.h"

namespace {

using platform::PlayerPrefs;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kTopLevel = 20;
constexpr int kTopDecorationLevel = 5;
constexpr std::size_t kConvoy = 20;

// World 1 at its busiest: every upgrade and decoration at the top, so all
// garbage is collectable and the city runs at its fastest; a convoy of
// twenty cars; the queue kept at `queue` pedestrians; and a boost fed every
// frame.
class BusiestWorld {
 public:
  explicit BusiestWorld(std::size_t queue) : queue_(queue) {
    platform::ResetClassWideState();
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
    content::BuildGameScene(*scene_);
    scene_->Step(kStep);
    // Before the first pedestrian: the convoy then fills to the garbage level.
    people().InitDetection();
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Frame();
      if (people().CarsListPool.size() == kConvoy &&
          CitysObjTools::Instances()->CitysListPool.size() == 3)
        return;
    }
    throw std::runtime_error("the busiest world never reached twenty cars and three tiles");
  }
  ~BusiestWorld() {
    scene_.reset();
    platform::ResetClassWideState();
  }

  void Frame() {
    while (people().PlayerListPool.size() < queue_) people().InitInstant();
    CitysTimeCountDown::Instances()->StartCarsSpeedOpen(fireworksType::white);
    scene_->Step(kStep);
  }

  std::size_t objects() const { return scene_->objects().size(); }

 private:
  static PlayerManager& people() { return *PlayerManager::Instance(); }

  std::size_t queue_;
  std::unique_ptr<platform::Scene> scene_;
};

// One frame of game logic (no drawing), spawns and removals included. The
// argument is the queue: 1 is the full queue of garbage level 20 (21 − G);
// 20, the longest queue of any level, bounds the frame from above.
void BM_BusiestCityFrame(benchmark::State& state) {
  BusiestWorld world(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) world.Frame();
  state.counters["objects"] = static_cast<double>(world.objects());
}
BENCHMARK(BM_BusiestCityFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
