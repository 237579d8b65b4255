/*
 * Checks what happens when the hub object comes to life: tables load, the load is logged, and the
 * time away decides whether an offline reward is offered. Tests prepare the store and any replaced
 * table first and then call Start, because start-up has run by the time it returns. The outcome is
 * read from the log, the loaded tables, PlayerProgress and PlayerPrefs. The last test stands apart
 * and checks which calls of the Logger reach the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameScene.h"
#include "core/Logger.h"
#include "core/PlayerProgress.h"
#include "hub/Controller.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using platform::Clock;
using platform::Log;
using platform::LogLevel;
using platform::PlayerPrefs;
using platform::TimeSpan;
using testing_support::InstallTable;

const std::string kLoadedLine =
    "<color=#FFFF00>[QUILLMAR][LevelAchievementController][Log line:999] "
    "Loading data completed....</color>";

// The comparison yields 0 or 1, which is added to the count. An empty needle is found in any text,
// so it counts all lines of the level.
int CountLines(const std::string& needle, LogLevel level = LogLevel::Info) {
  int count = 0;
  for (const auto& line : Log::Lines()) {
    count += line.level == level && line.text.find(needle) != std::string::npos;
  }
  return count;
}

// Start-up on the real table files the build made.
class StartUp : public testing_support::Fresh {
 protected:
  StartUp() { platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR); }

  Controller& Start(bool testLog = true) {
    // Start-up waits until this goes out of scope at the return, so IsOpenTestLog is already set
    // when the hub runs. Callers get a hub that has started.
    platform::Scene::Construction building(*scene);
    Controller& hub = scene->CreateObject("Controller").AddComponent<Controller>();
    hub.IsOpenTestLog = testLog;
    return hub;
  }

  // Stores a leave time that many seconds before the current clock, in the stored text form. A
  // negative number puts it in the future.
  void LeftAgo(double seconds) {
    PlayerPrefs::SetString("OfflineRewardDataTime",
                           (Clock::Now() + TimeSpan::FromSeconds(-seconds)).Format());
  }
};

TEST_F(StartUp, LoadsTablesAndLogsOnceThroughTheTestLog) {
  Start();
  EXPECT_EQ(CountLines("Loading data completed...."), 1);
  EXPECT_EQ(CountLines(kLoadedLine), 1);
  EXPECT_FALSE(DataController::Instance().LevelUpDataList.empty());
  EXPECT_EQ(CountLines("", LogLevel::Error), 0);
}

TEST_F(StartUp, SilentTestLogWritesNothingThroughIt) {
  Start(false);
  EXPECT_EQ(CountLines("[QUILLMAR]"), 0);
  EXPECT_FALSE(DataController::Instance().ToolsDataList.empty());
}

TEST_F(StartUp, InstancesFindsTheHubBeforeItHasRun) {
  // Still alive at the check below, so the hub has been added but has not started; the lookup must
  // find it all the same.
  platform::Scene::Construction building(*scene);
  Controller& hub = scene->CreateObject("Controller").AddComponent<Controller>();
  EXPECT_EQ(Controller::Instances(), &hub);
}

TEST_F(StartUp, KeyGapStopsStartUpWithTheErrorLogged) {
  // Ids 1 and 3 leave out 2, which is the gap that makes loading fail.
  InstallTable("LevelUpToolsModel_ToolPrice", {{1, 1.0f, 5.0f}, {3, 3.0f, 9.0f}});
  // Two hours away would make the offline check measure a duration and log a "resume  List" line,
  // so the absence of that line below proves the check was not reached.
  LeftAgo(7200);
  Start();
  EXPECT_EQ(CountLines("LevelUpToolsModel_ToolPrice", LogLevel::Error), 1);
  EXPECT_EQ(CountLines("Loading data completed...."), 0);
  // Maps before the broken one stay; the offline check (a later step) never ran.
  EXPECT_FALSE(DataController::Instance().CitySpeedDataList.empty());
  EXPECT_TRUE(DataController::Instance().GarbageDataList.empty());
  EXPECT_EQ(CountLines("resume  List"), 0);
  EXPECT_FALSE(PlayerProgress::Instance().ChosenOfflineReward());
}

TEST_F(StartUp, PauseAndQuitStoreTheLeaveTimeResumeDoesNot) {
  Start();
  // 90.4 s after 14:07:09 is 14:08:39.4, stored as 14:08:39. The quit a minute later must replace
  // that with 14:09:39.
  Clock::Advance(TimeSpan::FromSeconds(90.4));
  // False means resuming, which must leave the key unwritten; the pause that follows writes it.
  scene->ApplicationPause(false);
  EXPECT_FALSE(PlayerPrefs::HasKey("OfflineRewardDataTime"));
  scene->ApplicationPause(true);
  EXPECT_EQ(PlayerPrefs::GetString("OfflineRewardDataTime"), "2026-03-05 14:08:39");
  Clock::Advance(TimeSpan::FromSeconds(60));
  scene->ApplicationQuit();
  EXPECT_EQ(PlayerPrefs::GetString("OfflineRewardDataTime"), "2026-03-05 14:09:39");
}

TEST_F(StartUp, FreshInstallationStartsAtTheFirstLevelsWithNoOfflineReward) {
  Start();
  PlayerProgress& progress = PlayerProgress::Instance();
  EXPECT_EQ(progress.ToolsLevel(), 1);
  EXPECT_EQ(progress.SpeedLevel(), 1);
  EXPECT_EQ(progress.GarbageLevel(), 1);
  EXPECT_EQ(progress.PlayerLevel(), 1);
  EXPECT_FALSE(progress.ChosenOfflineReward());
  EXPECT_EQ(PlayerPrefs::GetString("SecenesType", "World_1"), "World_1");
}

TEST_F(StartUp, OfflineRewardTakesTheLastRowStrictlyExceeded) {
  const struct {
    double away;
    // The rows begin at 60, 600 and 3600 s. Exactly 60 s away earns nothing and 61 s earns row 1;
    // 601 s passes two rows and takes the later. A leave time 7200 s ahead counts by its distance,
    // so it earns row 3.
    int chosen;  // 0: none
  } cases[] = {{59, 0}, {60, 0}, {61, 1}, {600, 1}, {601, 2}, {3601, 3}, {-7200, 3}};
  // The leave time is stored to the second; a start a little past the
  // second (a session of frames of a float step) changes no choice.
  for (const double late : {0.0, 24e-6, 0.9}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "starting " << late << " s late");
      // Each case needs a start as if from nothing: the old scene goes before the class-wide state
      // is reset, and the resource root and the clock are set again after it.
      scene.reset();
      platform::ResetClassWideState();
      platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
      Clock::Freeze(StartTime() + TimeSpan::FromSeconds(late));
      scene = std::make_unique<platform::Scene>();
      InstallTable(
          "LevelOfflineRewardModel_OfflineReward",
          {{1, 60.0f, 10.0f, 30.0f}, {2, 600.0f, 20.0f, 60.0f}, {3, 3600.0f, 40.0f, 120.0f}});
      LeftAgo(c.away);  // negative: the device clock was set back
      Start();
      const auto& offered = PlayerProgress::Instance().ChosenOfflineReward();
      if (c.chosen == 0) {
        EXPECT_FALSE(offered) << c.away << " s away";
      } else {
        // An assertion, not an expectation, because the next line reads through the optional.
        ASSERT_TRUE(offered) << c.away << " s away";
        EXPECT_EQ(offered->Id, c.chosen) << c.away << " s away";
      }
    }
  }
}

TEST_F(StartUp, EmptyOfflineTableNeverOffers) {
  // Even a long absence finds no row to choose, and start-up must cope with a table without rows.
  InstallTable("LevelOfflineRewardModel_OfflineReward", {});
  LeftAgo(100000);
  Start();
  EXPECT_FALSE(PlayerProgress::Instance().ChosenOfflineReward());
}

TEST(LoggerFacade, DropsWarningsAndErrorsKeepsInformation) {
  // This test has no fixture to give it an empty log, so it resets the shared state itself.
  platform::ResetClassWideState();
  Logger::LogError("x");
  Logger::LogWarning("x");
  Logger::LogException(std::runtime_error("x"));
  EXPECT_TRUE(Log::Lines().empty());
  Logger::Log("y");
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text, "y");
}

}  // namespace
