#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "CommandOutcome.h"
#include "support/TempDir.h"

namespace {

using app_testing::Outcome;
using app_testing::Sim;
using nlohmann::json;

json Report(const Outcome& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  return json::parse(run.out);
}

// A save left in the machine's future, as a run with --now past today leaves it.
TEST(SimClock, ARunOnASaveStartsNoEarlierThanItsLeaveTime) {
  const testing_support::TempDir dir;
  const std::string save = (dir / "r.db").string();
  const json first = Report(Sim({"--save", save, "--now", "2099-01-01 10:00:00", "--seconds", "600",
                                 "--step", "1", "--json", "--quiet"}));
  EXPECT_TRUE(first["away"].is_null()) << "a fresh save was never left";

  // Straight away on the machine's clock: the save has not been away at all.
  const json again = Report(Sim({"--save", save, "--seconds", "1", "--json", "--quiet"}));
  EXPECT_EQ(again["away"]["leftAt"], "2099-01-01 10:10:00");
  EXPECT_EQ(again["away"]["start"], "2099-01-01 10:10:00");
  EXPECT_EQ(again["away"]["seconds"], 0.0);
  EXPECT_TRUE(again["offlineReward"].is_null());

  // --now before the leave time is taken as given, and the game pays the absolute difference.
  const Outcome earlier =
      Sim({"--save", save, "--now", "2099-01-01 09:10:00", "--seconds", "1", "--quiet"});
  ASSERT_EQ(earlier.status, 0) << earlier.err;
  EXPECT_NE(earlier.out.find("away: 3,601 s, from the save's leave time 2099-01-01 10:10:01 to "
                             "the start 2099-01-01 09:10:00 (the leave time is later"),
            std::string::npos)
      << earlier.out;
  EXPECT_EQ(earlier.out.find("offline reward: none"), std::string::npos) << earlier.out;
}

TEST(SimClock, SessionsOnOneSaveAreAwayTheirAwayMinutes) {
  const json report =
      Report(Sim({"--now", "2026-06-01 10:00:00", "--sessions", "2", "--session-minutes", "1",
                  "--away-minutes", "30", "--step", "1", "--json", "--quiet"}));
  EXPECT_EQ(report["away"]["seconds"], 1800.0);
  EXPECT_EQ(report["away"]["start"], "2026-06-01 10:31:00");
}

}  // namespace
