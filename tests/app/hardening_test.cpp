// A damaged save or a failing callback must not end or spoil a game: the
// real player scene, played by the greedy player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GreedyPolicy.h"
#include "SimCommand.h"
#include "content/PlayerScene.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/resources/Resources.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/VessaHelper.h"
#include "support/Fresh.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogLevel;
using platform::PlayerPrefs;
using platform::StoredValue;
using testing::HasSubstr;
using testing::Not;

std::vector<std::string> LinesAt(LogLevel level, const std::string& holding = "") {
  std::vector<std::string> found;
  for (const auto& line : Log::Lines()) {
    if (line.level == level && line.text.find(holding) != std::string::npos) {
      found.push_back(line.text);
    }
  }
  return found;
}

// The player scene with the greedy player, on the store in use; the clock
// follows game time from the fixture's start.
class PlayedScene : public testing_support::Fresh {
 protected:
  static constexpr float kStep = 0.1f;

  PlayedScene() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    FollowGameTime(StartTime());
  }

  static void FollowGameTime(platform::DateTime start) {
    platform::Clock::Set(
        [start] { return start + platform::TimeSpan::FromSeconds(platform::Time::time()); });
  }

  void Build() {
    content::BuildPlayerScene(*scene);
    player = std::make_unique<GreedyPolicy>(*scene->Find("UIRoot"), GreedyPolicy::Videos::All);
  }

  void Play(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) {
      scene->Step(kStep);
      player->Act();
    }
  }

  std::unique_ptr<GreedyPolicy> player;
};

// A reward handler that throws ends its own notice, not the program: one
// error line says what failed, and the frames and the rewards go on.
TEST_F(PlayedScene, ARewardHandlerThatThrowsEndsItsNoticeNotTheGame) {
  Build();
  VessaHelper::WatchVideoCallBack().Add([](WatchVideoType) { throw std::out_of_range("map::at"); });

  Play(600);

  EXPECT_NEAR(platform::Time::time(), 600.0, 1.0);
  const auto failures =
      LinesAt(LogLevel::Error, "Ad notification rewarded video closed failed: map::at");
  EXPECT_GE(failures.size(), 2u) << "videos are still shown and closed after the first failure";
  int paid = 0;
  for (const auto& record : platform::EventLogAnalytics::Current().records()) {
    if (record.name.starts_with("rewardvideo_")) ++paid;
  }
  EXPECT_GE(paid, 1) << "the handlers before the failing one still pay";
  EXPECT_EQ(LinesAt(LogLevel::Error).size(), failures.size());
}

// A value in the save that no table row or count can hold reads as the
// nearest sound one, with one warning naming the key and the value, and the
// game plays on without an error.
struct BadValueCase {
  const char* name;
  const char* key;
  StoredValue stored;
  const char* shown;  // the value as the warning writes it
};

const BadValueCase kBadValues[] = {
    {"PlayerLevelZero", "CurrentLv", std::int32_t{0}, "0"},
    {"PlayerLevelNegative", "CurrentLv", std::int32_t{-1}, "-1"},
    {"PlayerLevelAboveTheTable", "CurrentLv", std::int32_t{36}, "36"},
    {"PlayerLevelLargestInt", "CurrentLv", std::numeric_limits<std::int32_t>::max(), "2147483647"},
    {"ToolsLevelAboveTheTable", "m_iToolsLv_World_1", std::int32_t{21}, "21"},
    {"SpeedLevelZero", "m_iSpeedLv_World_1", std::int32_t{0}, "0"},
    {"GarbageLevelHuge", "m_iGarbagelv_World_1", std::int32_t{9999}, "9999"},
    {"BusLevelHuge", "bus_World_1", std::int32_t{9999}, "9999"},
    {"StreetlampLevelZero", "streetlamp_World_1", std::int32_t{0}, "0"},
    {"CharacterLevelHuge", "character_World_1", std::int32_t{99}, "99"},
    {"CoinsNotANumber", "currentCoins_World_1", std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {"CoinsInfinite", "currentCoins_World_1", std::numeric_limits<float>::infinity(), "inf"},
    {"AccumulatorHugeNegative", "percent", -1e30f, "-1e+30"},
    {"AccumulatorNotANumber", "percent", std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {"CountdownInfinite", "MinuteReward_World_1", std::numeric_limits<float>::infinity(), "inf"},
    {"VideoCountAtTheLargestInt", "Event_VedioPopAdCount", std::numeric_limits<std::int32_t>::max(),
     "2147483647"},
};

class BadStoredValue : public PlayedScene, public testing::WithParamInterface<BadValueCase> {};

TEST_P(BadStoredValue, ReadsAsTheNearestSoundValueWithOneWarning) {
  PlayerPrefs::store().Set(GetParam().key, GetParam().stored);
  Build();
  Play(300);

  EXPECT_THAT(LinesAt(LogLevel::Error), testing::IsEmpty());
  const std::string warning =
      std::string("Stored value ") + GetParam().key + " = " + GetParam().shown + " is unfit";
  EXPECT_EQ(LinesAt(LogLevel::Warning, warning).size(), 1u) << warning;

  PlayerProgress& progress = PlayerProgress::Instance();
  EXPECT_GE(progress.PlayerLevel(), 2) << "the bar still fills and levels still rise";
  EXPECT_LE(progress.PlayerLevel(), 35);
  EXPECT_GE(progress.ToolsLevel(), 1);
  EXPECT_LE(progress.ToolsLevel(), 20);
  const float coins = CoinsController::Instance().Coins();
  EXPECT_TRUE(std::isfinite(coins) && coins >= 0.0f) << coins;
  EXPECT_TRUE(std::isfinite(CoinsController::Instance().TempCoins()));
}

INSTANTIATE_TEST_SUITE_P(Saves, BadStoredValue, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Coins that are not a number made every purchase free, for good.
TEST_F(PlayedScene, CoinsThatAreNotANumberBuyNothingUntilEarned) {
  PlayerPrefs::SetFloat("currentCoins_World_1", std::numeric_limits<float>::quiet_NaN());
  Build();
  Play(1);
  EXPECT_EQ(PlayerPrefs::GetInt("m_iToolsLv_World_1", 1), 1);
  EXPECT_EQ(CoinsController::Instance().Coins(), 0.0f);
}

// The ad counts stop at the largest int instead of overflowing.
TEST_F(PlayedScene, AdCountsStayAtTheLargestInt) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  PlayerPrefs::SetInt("Event_VedioPopAdCount", kTop);
  PlayerPrefs::SetInt("Event_PopAdCount", kTop);
  Build();
  Play(300);
  ASSERT_GE(VessaHelper::VideoPopAdCount(), 1) << "a video was shown";
  EXPECT_EQ(PlayerPrefs::GetInt("Event_VedioPopAdCount"), kTop);
  EXPECT_EQ(PlayerPrefs::GetInt("Event_PopAdCount"), kTop);
}

// A save file with a row the store cannot read.
class DamagedRowSave : public PlayedScene {
 protected:
  DamagedRowSave() {
    {
      platform::SqliteStore store(save);
      store.Set("CurrentLv", std::int32_t{4});
      store.Set("percent", 0.5f);
    }
    // Another program wrote a REAL where the store keeps a float's bits.
    sqlite3* db = nullptr;
    sqlite3_open(save.c_str(), &db);
    sqlite3_exec(db, "UPDATE prefs SET value = 0.5 WHERE key = 'percent'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
  }

  bool SetAside() const {
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
  }

  testing_support::TempDir folder;
  fs::path save = folder / "city.db";
};

TEST_F(DamagedRowSave, SimKeepsTheOtherKeysAndSaysSoOnStandardError) {
  std::ostringstream out, err;
  ASSERT_EQ(RunSimCommand({"--seconds", "1", "--save", save.string()}, out, err), 0) << err.str();
  EXPECT_THAT(err.str(), HasSubstr("citysweep sim: Some saved values could not be read and start "
                                   "again from their defaults: percent."));
  EXPECT_THAT(out.str(), HasSubstr("player level: 4"));
  EXPECT_FALSE(SetAside());
}

TEST_F(DamagedRowSave, TheWindowShowsANoticeUntilItsOkIsTapped) {
  PlayerPrefs::Use(std::make_unique<platform::SqliteStore>(save));
  Build();
  scene->Step(kStep);
  platform::GameObject* notice = scene->Find("SaveNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_THAT(notice->GetComponentInChildren<platform::Text>()->text, HasSubstr("percent"));
  EXPECT_EQ(PlayerProgress::Instance().PlayerLevel(), 4);
  notice->GetComponentInChildren<platform::Button>()->Click();
  EXPECT_FALSE(notice->activeInHierarchy());
}

// A value of another kind is told on screen too, once, naming its key; one
// that converts without loss (a whole float level) is not.
TEST_F(PlayedScene, AValueOfAnotherKindBringsUpTheNoticeNamingItsKey) {
  PlayerPrefs::store().Set("CurrentLv", 12.0f);
  PlayerPrefs::store().Set("m_iToolsLv_World_1", std::string("lots"));
  Build();
  scene->Step(kStep);
  platform::GameObject* notice = scene->Find("SaveNotice");
  ASSERT_NE(notice, nullptr);
  const std::string& text = notice->GetComponentInChildren<platform::Text>()->text;
  EXPECT_THAT(text, HasSubstr("m_iToolsLv_World_1"));
  EXPECT_THAT(text, Not(HasSubstr("CurrentLv")));
  EXPECT_EQ(PlayerProgress::Instance().PlayerLevel(), 12);
  EXPECT_EQ(PlayerPrefs::store().Find("m_iToolsLv_World_1")->index(), 2u) << "stays stored";

  notice->GetComponentInChildren<platform::Button>()->Click();
  Play(5);
  EXPECT_FALSE(notice->activeInHierarchy()) << "the same key does not bring it back";
}

TEST(UnfitSave, TheReportShowsItsValuesAsTheGamePlaysThem) {
  testing_support::TempDir folder;
  const fs::path save = folder / "unfit.db";
  {
    platform::SqliteStore store(save);
    store.Set("CurrentLv", std::int32_t{0});
    store.Set("m_iToolsLv_World_1", std::int32_t{9999});
    store.Set("currentCoins_World_1", std::numeric_limits<float>::quiet_NaN());
  }
  std::ostringstream out, err;
  ASSERT_EQ(RunSimCommand({"--frames", "1", "--save", save.string()}, out, err), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("player level: 1\n"));
  EXPECT_THAT(out.str(), HasSubstr("World_1: coins 0 \"0.00\", tools 20,"));
}

// Numbers stored as the other number kind, or as text, are the progress the
// player made: the game goes on from them rather than from the start.
TEST(SaveOfOtherKinds, PlaysOnFromTheNumbersItHolds) {
  testing_support::TempDir folder;
  const fs::path save = folder / "kinds.db";
  {
    platform::SqliteStore store(save);
    store.Set("CurrentLv", 12.0f);
    store.Set("currentCoins_World_1", std::int32_t{5000});
    store.Set("m_iToolsLv_World_1", std::string("7"));
  }
  std::ostringstream out, err;
  ASSERT_EQ(RunSimCommand({"--frames", "1", "--save", save.string()}, out, err), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("player level: 12\n"));
  EXPECT_THAT(out.str(), HasSubstr("World_1: coins 5,000 \"5.00M\", tools 7,"));
  EXPECT_THAT(out.str(), HasSubstr("Stored value m_iToolsLv_World_1 = \"7\" is unfit; read as 7"));
}

// Every key the game writes is one it knows, of the kind it reads it as.
TEST_F(PlayedScene, WritesEachKeyAsItsOwnKind) {
  Build();
  Play(300);
  const auto& known = StoreKeys::AllKeys();
  for (const auto& [key, value] : PlayerPrefs::store().Entries()) {
    const auto kind = known.find(key);
    ASSERT_NE(kind, known.end()) << key;
    EXPECT_EQ(static_cast<std::size_t>(kind->second), value.index()) << key;
  }
}

// A game that is killed pays the offline reward for the time it was away, not
// for the time it was played: the leave time is kept current while playing.
TEST_F(PlayedScene, AKilledGamePaysTheOfflineRewardOnlyForTheTimeAway) {
  PlayerPrefs::SetString("OfflineRewardDataTime",
                         (StartTime() + platform::TimeSpan::FromSeconds(-36000)).Format());
  Build();
  Play(600);  // ten minutes of play, then the process is killed: no quit
  const auto left = platform::DateTime::Parse(PlayerPrefs::GetString("OfflineRewardDataTime"));
  ASSERT_TRUE(left.has_value());
  EXPECT_LE((platform::Clock::Now() - *left).TotalSeconds(), 2.0) << "at most a few seconds old";

  // The next start, seventy seconds later, on what the store held.
  const auto held = dynamic_cast<platform::MemoryStore&>(PlayerPrefs::store()).values();
  const platform::DateTime restart = platform::Clock::Now() + platform::TimeSpan::FromSeconds(70);
  player.reset();
  scene.reset();
  platform::ResetClassWideState();
  for (const auto& [key, value] : held) PlayerPrefs::store().Set(key, value);
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
  FollowGameTime(restart);
  scene = std::make_unique<platform::Scene>();
  content::BuildPlayerScene(*scene);

  const auto& chosen = PlayerProgress::Instance().ChosenOfflineReward();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->Id, 1) << "70 s away, not ten hours and more";
}

// The game refuses tables it could not run with, before it touches the save.
TEST(TablesAtStartUp, SimRefusesATableMissingALevelWithOneErrorNamingTableAndKey) {
  const testing_support::TempDir resources;
  fs::create_directories(resources / "ExcelData");
  for (const auto& entry : fs::directory_iterator(fs::path(CITYSWEEP_RESOURCE_DIR) / "ExcelData")) {
    fs::copy(entry.path(), resources / "ExcelData" / entry.path().filename());
  }
  // The tools table without its last row (14 bytes a row).
  const fs::path tools = resources / "ExcelData" / "LevelUpToolsModel_ToolPrice.bytes";
  std::string bytes;
  {
    std::ifstream in(tools, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bytes[3] = 19;
  bytes.resize(4 + 19 * 14);
  std::ofstream(tools, std::ios::binary | std::ios::trunc) << bytes;

  const fs::path save = resources / "city.db";
  std::ostringstream out, err;
  EXPECT_EQ(RunSimCommand({"--seconds", "1", "--save", save.string(), "--resources",
                           resources.path().string()},
                          out, err),
            1);
  EXPECT_THAT(err.str(), HasSubstr("citysweep sim: the game cannot start with the table files in"));
  EXPECT_THAT(err.str(), HasSubstr("LevelUpToolsModel_ToolPrice: 19 rows, but the game reaches "
                                   "Lv 1 to 20: no row with Lv 20"));
  const std::string printed = err.str();
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_FALSE(fs::exists(save));
}

// The event log beside the save keeps its newest lines within its size.
TEST(EventLogBesideTheSave, DropsTheOldestLinesToStayWithinItsSize) {
  const testing_support::TempDir folder;
  const fs::path log = folder / "city-events.jsonl";
  {
    std::ofstream old(log, std::ios::binary);
    const std::string line = "{\"time\":\"2020-01-01 00:00:00\",\"kind\":\"event\",\"id\":\"old\"}";
    for (std::uintmax_t written = 0; written < platform::EventLogAnalytics::kMaxLogBytes * 3 / 2;
         written += line.size() + 1) {
      old << line << '\n';
    }
  }
  std::ostringstream out, err;
  ASSERT_EQ(RunSimCommand({"--seconds", "600", "--step", "0.1", "--policy", "greedy", "--save",
                           (folder / "city.db").string()},
                          out, err),
            0)
      << err.str();

  EXPECT_LE(fs::file_size(log), platform::EventLogAnalytics::kMaxLogBytes);
  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_THAT(lines.front(), HasSubstr("\"old\""));
  EXPECT_THAT(lines.back(), testing::Not(HasSubstr("\"old\"")));
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("\"launch\"") != l.npos; }),
            lines.end());
}

}  // namespace
