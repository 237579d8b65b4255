/*
 * Feeds made-up progress states with made-up times to Milestones and checks the waits and CSV rows
 * that come out. Each test builds the tracker from a starting state, passes later states to
 * Observe in rising time order, and then asks for LongestWait or the written report. Only
 * differences between the states matter, so no game has to run.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Milestones.h"

namespace {

// A progress state with one track of one world at `level`.
PlayState With(PlayState state, int world, int track, int level) {
  // Worlds count from 1 and tracks from 0, hence the shift for the world alone. The state is a
  // copy, so the caller's own stays as it was until the result is assigned back.
  state.worlds[static_cast<std::size_t>(world - 1)].levels[static_cast<std::size_t>(track)] = level;
  return state;
}

// Raises each track of one world to its own top level, which differs by track: the rows below
// expect tools at 20 and bus at 5.
PlayState AllBought(PlayState state, int world) {
  for (int t = 0; t < PlayState::kTracks; ++t)
    state = With(state, world, t, PlayState::TrackTop(t));
  return state;
}

// The end time closes the last window of the report; the income ledger is left empty because these
// tests look at milestone rows only.
std::string Written(const Milestones& milestones, double end) {
  std::ostringstream out;
  milestones.Write(out, end, IncomeLedger{});
  return out.str();
}

TEST(Milestones, WaitsCountFromTheStartAndUpToTheirWindowsEnd) {
  PlayState state;
  Milestones milestones(state);
  state = With(state, 1, PlayState::Garbage, 2);
  milestones.Observe(40, state);
  state = With(state, 1, PlayState::Tools, 2);
  milestones.Observe(100, state);
  state = With(state, 1, PlayState::Speed, 2);
  milestones.Observe(4000, state);

  // First hour: the wait that began at 100 s is still running at 3600 s.
  EXPECT_DOUBLE_EQ(milestones.LongestWait(3600), 3500);
  // Purchases at 40, 100 and 4000 s split 5000 s into waits of 40, 60, 3900 and 1000 s, so the
  // third is the longest.
  EXPECT_DOUBLE_EQ(milestones.LongestWait(5000), 3900);
  // A window that ends before the first purchase is one wait.
  EXPECT_DOUBLE_EQ(milestones.LongestWait(30), 30);
  const std::string csv = Written(milestones, 5000);
  EXPECT_NE(csv.find("first purchase,40,\n"), std::string::npos) << csv;
  // Window rows carry the end of their window in the second column and the value in the third: 3
  // purchases up to 5000 s.
  EXPECT_NE(csv.find("purchases,5000,3\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("longest wait first hour,3600,3500\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("longest wait before everything bought,5000,3900\n"), std::string::npos);
}

TEST(Milestones, LevelsWorldsTopLevelsAndTheLastWorldBoughtOut) {
  PlayState state;
  Milestones milestones(state);
  // Two levels claimed between two looks both get the time of the second look.
  state.playerLevel = 3;
  milestones.Observe(50, state);
  state.world = 2;
  state.playerLevel = 15;
  milestones.Observe(900, state);
  state = AllBought(state, 2);
  milestones.Observe(1000, state);
  // World 2 is fully bought here, yet the result stays empty until world 4 is bought out too.
  EXPECT_FALSE(milestones.EverythingBought()) << "only the last world ends the game";
  state.world = 4;
  state = AllBought(state, 4);
  milestones.Observe(2000, state);
  ASSERT_TRUE(milestones.EverythingBought());
  EXPECT_DOUBLE_EQ(*milestones.EverythingBought(), 2000);

  // The report ends at 3000 s, but the wait before everything was bought stops at 2000 s.
  // Purchases at 1000 and 2000 s give two waits of 1000 s each.
  const std::string csv = Written(milestones, 3000);
  for (const char* row :
       {"player level 2,50,\n", "player level 3,50,\n", "player level 15,900,\n",
        "World_1 opened,0,\n", "World_2 opened,900,\n", "World_4 opened,2000,\n",
        "World_2 tools 20,1000,\n", "World_2 bus 5,1000,\n", "World_2 everything bought,1000,\n",
        "everything bought,2000,\n", "longest wait before everything bought,2000,1000\n"}) {
    EXPECT_NE(csv.find(row), std::string::npos) << row << "in\n" << csv;
  }
  // The state jumps from world 2 to world 4, and the skipped world gets no row of its own.
  EXPECT_EQ(csv.find("World_3 opened"), std::string::npos);
  EXPECT_EQ(csv.find("player level 16,"), std::string::npos);
}

TEST(Milestones, ASaveWithProgressCountsOnlyWhatTheRunAdds) {
  // Tools already stand at 20 and the player at level 10 when tracking starts, so neither may
  // appear as a milestone; level 11, reached at 70 s, must.
  PlayState start = With(PlayState{}, 1, PlayState::Tools, 20);
  start.playerLevel = 10;
  Milestones milestones(start);
  PlayState later = start;
  later.playerLevel = 11;
  milestones.Observe(70, later);
  const std::string csv = Written(milestones, 100);
  EXPECT_EQ(csv.find("World_1 tools 20"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("player level 10,"), std::string::npos);
  EXPECT_NE(csv.find("player level 11,70,\n"), std::string::npos);
  EXPECT_EQ(csv.find("first purchase"), std::string::npos);
}

}  // namespace
