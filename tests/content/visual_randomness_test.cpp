#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "InterfaceScene.h"
#include "core/CoinsController.h"
#include "platform/ClassWide.h"
#include "platform/device/Random.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/DateTime.h"

namespace {

using content_testing::InterfaceScene;

constexpr std::uint64_t kSeed = 5;

// What a run leaves that play decides: the save and the events sent.
struct PlayEnd {
  platform::StoreEntries store;
  std::vector<platform::AnalyticsRecord> events;
  bool operator==(const PlayEnd&) const = default;
};

class VisualRandomness : public InterfaceScene {
 protected:
  // A minute and a half of sweeping with purchases (coins fly, particles
  // burst, sounds play), `alsoEachFrame` drawing beside the game's own draws.
  PlayEnd Play(const std::function<void()>& alsoEachFrame) {
    scene.reset();
    platform::ResetClassWideState();
    platform::Clock::Freeze(StartTime());
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    scene = std::make_unique<platform::Scene>();
    platform::Random::InitState(kSeed);
    Build();
    CoinsController::Instance().IncreaseCoins(1e6f, true);
    for (int frame = 0; frame < 90 * 60; ++frame) {
      if (frame % 600 == 0) Tap("MainPanel/UpgradeButtons/ToolsButton");
      alsoEachFrame();
      Run(1);
    }
    // The fixture's own reference went with the state reset above.
    return {platform::PlayerPrefs::store().Entries(),
            platform::EventLogAnalytics::Current().records()};
  }
};

TEST_F(VisualRandomness, DrawsForTheLookLeavePlayAsItWas) {
  const PlayEnd plain = Play([] {});
  // The run's looks did draw: their sequence has moved on from its start.
  const float lookDrawAfterRun = platform::Random::Visual().value();
  platform::Random::InitState(kSeed);
  ASSERT_NE(platform::Random::Visual().value(), lookDrawAfterRun);
  // As a particle more per frame would: the look's own sequence moves on.
  EXPECT_EQ(Play([] { platform::Random::Visual().value(); }), plain);
  // The same draws from the game's sequence change what is played, so the
  // run above would have shown a look that shared it.
  EXPECT_NE(Play([] { platform::Random::value(); }), plain);
}

}  // namespace
