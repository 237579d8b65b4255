/*
 * Runs one whole game for a fuzz target: services first, then the save and the clock, then the
 * scene, which the greedy player acts on after every step. The wallet and the level are checked
 * after the quit, while the class-wide state still holds them. That state is wiped only when the
 * played game is gone.
 */
#include "PlayedGame.h"

#include <cmath>
#include <stdexcept>

#include "GameServices.h"
#include "GreedyPolicy.h"
#include "Require.h"
#include "content/PlayerScene.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "tables/DataController.h"

namespace {

void Play(FuzzedDataProvider& data, std::unique_ptr<platform::MemoryStore> save,
          std::span<const float> steps, int mostFrames) {
  const float step = steps[data.ConsumeIntegralInRange<std::size_t>(0, steps.size() - 1)];
  const int frames = data.ConsumeIntegralInRange(1, mostFrames);
  try {
    StartGameServices(std::nullopt, CITYSWEEP_RESOURCE_DIR, 1);
  } catch (const std::runtime_error&) {
    return;  // the game refused these tables before anything ran
  }
  platform::PlayerPrefs::Use(std::move(save));
  const platform::DateTime start = platform::DateTime::FromCivil(2026, 12, 25, 1, 0, 0);
  // Dates follow Time::time() from a fixed start instead of the machine's clock: at 90 seconds the
  // game reads 01:01:30.
  platform::Clock::Set(
      [start] { return start + platform::TimeSpan::FromSeconds(platform::Time::time()); });
  platform::Scene scene;
  content::BuildPlayerScene(scene);
  platform::GameObject* ui = scene.Find("UIRoot");
  Require(ui != nullptr);
  GreedyPolicy player(*ui, GreedyPolicy::Videos::All);
  for (int frame = 0; frame < frames; ++frame) {
    scene.Step(step);
    player.Act();
  }
  scene.ApplicationQuit();
  const float coins = CoinsController::Instance().Coins();
  // isfinite is needed beside the comparison, since positive infinity would pass `>= 0`.
  Require(std::isfinite(coins) && coins >= 0.0f);
  const int level = PlayerProgress::Instance().PlayerLevel();
  Require(level >= 1 &&
          level <= static_cast<int>(DataController::Instance().LevelUpDataList.size()));
}

}  // namespace

void PlayFuzzedGame(FuzzedDataProvider& data, std::unique_ptr<platform::MemoryStore> save,
                    std::span<const float> steps, int mostFrames) {
  // Play is a function of its own so that its scene and player are destroyed before the class-wide
  // state is reset, also when start-up refuses the tables.
  Play(data, std::move(save), steps, mostFrames);
  platform::ResetClassWideState();
  platform::Log::Clear();
}
