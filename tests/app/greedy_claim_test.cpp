#include <gtest/gtest.h>

#include <optional>

#include "GreedyPolicy.h"
#include "content/PlayerScene.h"
#include "content/UiContent.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"
#include "services/VessaHelper.h"
#include "support/Fresh.h"
#include "tables/DataController.h"
#include "ui/MainPanel.h"

namespace {

struct ClaimCase {
  const char* name;
  GreedyPolicy::Videos videos;
  float videoFill;          // chance that a video load finds one
  double earliest, latest;  // seconds from the popup's opening to the level-up
  int videosWatched;
};

class GreedyClaim : public testing_support::Fresh,
                    public ::testing::WithParamInterface<ClaimCase> {};

// A full level-up bar after ten seconds of play, when any video has had
// time to load: the greedy player opens the claim and takes it by video,
// waits for one, or claims plainly at once.
TEST_P(GreedyClaim, WaitsForAVideoOnlyWhenItWatchesThem) {
  const ClaimCase& c = GetParam();
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
  platform::SimulatedAdNetwork::Current().settings().fillRate = c.videoFill;
  content::BuildPlayerScene(*scene);
  platform::GameObject* ui = scene->Find(content::kCanvasName);
  ASSERT_NE(ui, nullptr);
  GreedyPolicy player(*ui, c.videos);
  Run(600);

  const auto& row = DataController::Instance().LevelUpDataList.at(1);
  CoinsController::Instance().TempCoins(static_cast<float>(row.LvExperience));
  const int videosBefore = VessaHelper::VideoPopAdCount();
  std::optional<double> opened, levelled;
  for (int frame = 0; frame < 60 * 30 && !levelled; ++frame) {
    Run(1);
    player.Act();
    const platform::GameObject* popup = MainPanel::Instance()->UpgradePopup.get();
    if (!opened && popup && popup->activeInHierarchy()) opened = platform::Time::time();
    if (PlayerProgress::Instance().PlayerLevel() == 2) levelled = platform::Time::time();
  }
  ASSERT_TRUE(opened);
  ASSERT_TRUE(levelled);
  EXPECT_GE(*levelled - *opened, c.earliest);
  EXPECT_LE(*levelled - *opened, c.latest);
  EXPECT_EQ(VessaHelper::VideoPopAdCount() - videosBefore, c.videosWatched);
}

constexpr double kWait = GreedyPolicy::kVideoWaitSeconds;
constexpr double kFrame = 1.0 / 60.0;

INSTANTIATE_TEST_SUITE_P(
    Cases, GreedyClaim,
    ::testing::Values(
        // The video plays its 15 s and pays the level-up as it ends.
        ClaimCase{"VideoReady", GreedyPolicy::Videos::All, 1.0f, 14.0, 16.0, 1},
        ClaimCase{"NoVideoLoads", GreedyPolicy::Videos::All, 0.0f, kWait, kWait + 0.1, 0},
        ClaimCase{"NeverWatches", GreedyPolicy::Videos::None, 1.0f, 0.0, 2 * kFrame, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
