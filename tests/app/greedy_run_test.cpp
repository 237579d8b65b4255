#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SimCommand.h"
#include "support/TempDir.h"

namespace {

// Runs `citysweep sim` with these words and returns what it printed.
std::string Sim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(RunSimCommand(args, out, err), 0) << err.str();
  return out.str();
}

// Line numbers in the event log of the first line holding `text`; -1 when none.
int FirstLineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

// An hour of greedy play from a fresh save, then a second session after time away.
TEST(GreedyRun, ReachesLevelFifteenSwitchesWorldAndResumesAfterARestart) {
  const testing_support::TempDir folder;
  const std::string save = (folder / "city.db").string();
  const std::string first = Sim(
      {"--seconds", "3600", "--policy", "greedy", "--save", save, "--now", "2026-12-23 10:00:00"});
  EXPECT_NE(first.find("current world: World_2"), std::string::npos) << first.substr(0, 400);
  const auto level = first.find("player level: ");
  ASSERT_NE(level, std::string::npos);
  EXPECT_GE(std::stoi(first.substr(level + 14)), 15);

  std::ifstream log(folder / "city-events.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  const int launch = FirstLineWith(lines, "\"launch\"");
  const int upgrade = FirstLineWith(lines, "world1_garbage_lv1");
  const int levelUp = FirstLineWith(lines, "levelup");
  const int reward = FirstLineWith(lines, "rewardvideo_");
  const int level15 = FirstLineWith(lines, "\"level15\"");
  EXPECT_EQ(launch, 0);
  EXPECT_GT(upgrade, launch);
  EXPECT_GT(levelUp, upgrade) << "the first purchase comes before the first level-up";
  EXPECT_GT(reward, launch);
  EXPECT_GT(level15, levelUp);
  // The third, fifth, seventh and ninth rewarded video, in that order. This
  // player claims every level-up by video, so it sees no interstitial (the
  // plain claims' interstitials are counted below).
  for (const char* kind : {"激励视频"}) {
    int previous = launch;
    for (const char* count : {"3", "5", "7", "9"}) {
      const std::string entry =
          std::string("\"用户看") + count + "个" + kind + "\":\"" + count + "\"";
      const int milestone = FirstLineWith(lines, entry);
      EXPECT_GT(milestone, previous) << entry;
      previous = milestone;
    }
  }

  // Back two hours later: the countdown bought in the first session goes on
  // and the offline reward is offered.
  const std::string second =
      Sim({"--seconds", "2", "--save", save, "--now", "2026-12-23 13:00:00"});
  EXPECT_NE(second.find(" after a video, for more than "), std::string::npos)
      << second.substr(0, 800);
  // Left open, it is collected when the run ends as a player leaving.
  EXPECT_EQ(second.find("open popups: OfflineRewaedPopup"), std::string::npos);
  const auto countdown = second.find("Timer/Time: ");
  ASSERT_NE(countdown, std::string::npos);
  EXPECT_NE(second.substr(countdown + 12, 5), "00:00") << "the countdown resumed";
}

// Without videos every level-up is claimed plainly, with an interstitial;
// each such claim is paid: its next level follows before any other claim.
TEST(GreedyRun, EveryPlainLevelUpClaimIsPaid) {
  const testing_support::TempDir folder;
  const std::string save = (folder / "city.db").string();
  Sim({"--seconds", "1500", "--policy", "greedy", "--videos", "none", "--save", save, "--now",
       "2026-12-23 10:00:00"});
  std::ifstream log(folder / "city-events.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  int plainClaims = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("\"Interstitial_levelup\"") == std::string::npos) continue;
    ++plainClaims;
    bool paid = false;
    for (std::size_t j = i + 1; j < lines.size() && !paid; ++j) {
      if (lines[j].find("levelup\"") != std::string::npos) break;
      paid = lines[j].find("\"id\":\"level") != std::string::npos;
    }
    EXPECT_TRUE(paid) << "an interstitial for an unpaid level-up claim at line " << i;
  }
  EXPECT_GT(plainClaims, 0);
  // The third, fifth and seventh interstitial, in that order.
  int previous = FirstLineWith(lines, "\"launch\"");
  for (const char* count : {"3", "5", "7"}) {
    const std::string entry = std::string("\"用户看") + count + "个插屏\":\"" + count + "\"";
    const int milestone = FirstLineWith(lines, entry);
    EXPECT_GT(milestone, previous) << entry;
    previous = milestone;
  }
}

}  // namespace
