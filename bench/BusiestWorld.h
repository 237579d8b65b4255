#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "city/CityObjTools.h"
#include "city/CityTimeCountDown.h"
#include "city/PlayerManager.h"
#include "core/StoreKeys.h"
#include "platform/ClassWide.h"
#include "platform/device/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/DateTime.h"
#include "tables/GameLimits.h"

// World 1 at its busiest: every upgrade and decoration at the top, so all
// garbage is collectable and the city runs at its fastest; a convoy of
// twenty cars; the queue kept at `queue` pedestrians; and a boost fed every
// frame. `build` makes the scene (the game's, or the player's with the
// interface on it).
class BusiestWorld {
 public:
  using Builder = platform::GameObject& (*)(platform::Scene&);
  static constexpr float kStep = 1.0f / 60.0f;

  BusiestWorld(std::size_t queue, Builder build) : queue_(queue) {
    platform::ResetClassWideState();
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    platform::Random::InitState(1);
    platform::Clock::Freeze(platform::DateTime::FromCivil(2026, 1, 1, 12));
    const std::string world = StoreKeys::DefaultWorld;
    for (const char* prefix :
         {StoreKeys::ToolsLvPrefix, StoreKeys::SpeedLvPrefix, StoreKeys::GarbageLvPrefix}) {
      platform::PlayerPrefs::SetInt(StoreKeys::WorldKey(prefix, world), kTopLevel);
    }
    for (Ornamental kind : {Ornamental::streetlamp, Ornamental::bus}) {
      platform::PlayerPrefs::SetInt(StoreKeys::DecorationLevelKey(kind, WorldId::World_1),
                                    GameLimits::kTopDecorationLevel);
    }
    platform::PlayerPrefs::SetInt(StoreKeys::VenueLevelKey(venueType::character, WorldId::World_1),
                                  kTopLevel);

    scene_ = std::make_unique<platform::Scene>();
    build(*scene_);
    scene_->Step(kStep);
    // Before the first pedestrian: the convoy then fills to the garbage level.
    people().InitDetection();
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Advance();
      if (people().CarsListPool.size() == kConvoy &&
          CityObjTools::Instances()->CityTileList.size() == 3)
        return;
    }
    throw std::runtime_error("the busiest world never reached twenty cars and three tiles");
  }
  ~BusiestWorld() {
    scene_.reset();
    platform::ResetClassWideState();
  }

  // Out of line, so that a profiler can collect the measured frames alone
  // (valgrind --tool=callgrind --toggle-collect='BusiestWorld::Frame()').
  [[gnu::noinline]] void Frame() { Advance(); }

  platform::Scene& scene() { return *scene_; }
  std::size_t objects() const { return scene_->objects().size(); }

  // Runs the benchmark's frames and reports the scene's size and the heap
  // allocations per frame.
  void Measure(benchmark::State& state) {
    const std::uint64_t before = AllocationsSoFar();
    for (auto _ : state) Frame();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(objects());
  }

 private:
  void Advance() {
    while (people().PlayerListPool.size() < queue_) people().InitInstant();
    CityTimeCountDown::Instances()->StartCarsSpeedOpen(fireworksType::white);
    scene_->Step(kStep);
  }

  static constexpr int kTopLevel = GameLimits::kTopUpgradeLevel;
  static constexpr std::size_t kConvoy = 20;

  static PlayerManager& people() { return *PlayerManager::Instance(); }

  std::size_t queue_;
  std::unique_ptr<platform::Scene> scene_;
};
