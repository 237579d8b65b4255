#include <benchmark/benchmark.h>

#include <memory>

#include "Allocations.h"
#include "GameServices.h"
#include "GreedyPolicy.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// `citysweep sim --policy greedy --seed 1` after an hour and a half of play:
// the third world open and near its top levels. Made once per process, as it
// takes a few seconds.
class LateGame {
 public:
  static LateGame& Get() {
    static LateGame game;
    return game;
  }

  // Out of line, for profiling the measured frames alone.
  [[gnu::noinline]] void Frame() {
    scene_->Step(kStep);
    player_->Act();
  }

 private:
  LateGame() {
    platform::ResetClassWideState();
    StartGameServices(std::nullopt, CITYSWEEP_RESOURCE_DIR, 1);
    const platform::DateTime start = platform::DateTime::FromCivil(2026, 6, 1, 10);
    platform::Clock::Set(
        [start] { return start + platform::TimeSpan::FromSeconds(platform::Time::time()); });
    scene_ = std::make_unique<platform::Scene>();
    content::BuildPlayerScene(*scene_);
    player_ = std::make_unique<GreedyPolicy>(*scene_->Find("UIRoot"), GreedyPolicy::Videos::All);
    for (int frame = 0; frame < 90 * 60 * 60; ++frame) Frame();
  }

  std::unique_ptr<platform::Scene> scene_;
  std::unique_ptr<GreedyPolicy> player_;
};

// One frame of the headless simulation with the greedy player looking and
// tapping, late in the game.
void BM_LateGreedySimFrame(benchmark::State& state) {
  LateGame& game = LateGame::Get();
  const std::uint64_t before = AllocationsSoFar();
  for (auto _ : state) game.Frame();
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LateGreedySimFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
