/*
 * Tests `RunSimCommand` through its outputs: the report, the timeline CSV and the milestones CSV.
 * The BalanceRun fixture runs the command into a temporary folder, and ReadCsv and ReadMilestones
 * turn the files into maps that the tests check against each other. These runs cover an idle city,
 * greedy play with and without videos, and several sessions on one save; separate tests cover
 * refused options and an output path that cannot be written. Within a test each run reuses the
 * same two file names, so results have to be read before the next run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "support/TempDir.h"

namespace {

using Row = std::map<std::string, std::string>;

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  // getline yields no cell after a final comma, so "a,b," would give two cells where the header
  // has three.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// A CSV file as rows keyed by its header's names.
std::vector<Row> ReadCsv(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  // A missing file leaves the header empty and returns no rows, which the row counts in the tests
  // then catch.
  std::getline(in, line);
  const std::vector<std::string> header = Cells(line);
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = Cells(line);
    // EXPECT is needed because ASSERT returns without a value, which this function cannot do; the
    // loop below therefore guards against a short row itself.
    EXPECT_EQ(cells.size(), header.size()) << line;
    Row row;
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

double Sum(const std::vector<Row>& rows, const std::string& column) {
  double sum = 0;
  // A missing column or a cell with no number throws and fails the test.
  for (const Row& row : rows) sum += std::stod(row.at(column));
  return sum;
}

// The milestones file as name -> (seconds, value); empty cells read as -1.
std::map<std::string, std::pair<double, double>> ReadMilestones(const std::filesystem::path& path) {
  std::map<std::string, std::pair<double, double>> found;
  for (const Row& row : ReadCsv(path)) {
    const auto number = [](const std::string& cell) { return cell.empty() ? -1 : std::stod(cell); };
    found[row.at("milestone")] = {number(row.at("seconds")), number(row.at("value"))};
  }
  return found;
}

// Each name completes both an `earned_` column and a `World_1 earned ` milestone.
const char* const kSources[] = {"garbage",  "cars",          "buses",         "flying_bonus",
                                "level_up", "minute_offers", "offline_reward"};

class BalanceRun : public ::testing::Test {
 protected:
  // Runs `citysweep sim` with these words, the timeline and the milestones.
  std::string Sim(std::vector<std::string> args) {
    // `--now` is the same for each run, so two runs of one plan start at the same moment.
    args.insert(args.end(), {"--now", "2026-12-23 10:00:00", "--timeline", timeline().string(),
                             "--milestones", milestones().string()});
    std::ostringstream out, err;
    EXPECT_EQ(RunSimCommand(args, out, err), 0) << err.str();
    return out.str();
  }
  std::filesystem::path timeline() const { return folder / "timeline.csv"; }
  std::filesystem::path milestones() const { return folder / "milestones.csv"; }

  testing_support::TempDir folder;
};

// Nobody taps, so nothing is spent: the world's balance is exactly what the
// tally saw paid, and the timeline's intervals add up to the run's totals.
TEST_F(BalanceRun, EveryCoinTheIdleCityPaysIsCountedByItsSource) {
  const std::string report = Sim({"--seconds", "300"});
  const std::vector<Row> rows = ReadCsv(timeline());
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].at("seconds"), std::to_string(60 * (i + 1)));
    EXPECT_EQ(rows[i].at("world"), "World_1");
    EXPECT_EQ(rows[i].at("session"), "1");
    EXPECT_EQ(rows[i].at("World_1_garbage"), "1");
    EXPECT_EQ(rows[i].at("World_4_bus"), "1");
  }
  const auto found = ReadMilestones(milestones());
  for (const char* source : kSources) {
    EXPECT_NEAR(Sum(rows, std::string("earned_") + source),
                found.at(std::string("World_1 earned ") + source).second, 0.01)
        << source;
  }
  const double garbage = found.at("World_1 earned garbage").second;
  const double cars = found.at("World_1 earned cars").second;
  EXPECT_GT(garbage, 0);
  EXPECT_GT(cars, 0);
  // The equality also requires that no other source paid into World_1, as only these two are
  // added.
  EXPECT_NEAR(std::stod(rows.back().at("coins_World_1")), garbage + cars, 0.01);
  EXPECT_GE(std::stod(rows.back().at("accumulator")), std::stod(rows.back().at("target")))
      << "the unclaimed bar stays full";
  EXPECT_DOUBLE_EQ(found.at("World_1 credited share").second, 1);
  // Counted rather than looked up, since `at` would throw for a milestone that is not in the map.
  EXPECT_EQ(found.count("first purchase"), 0u);
  // With no purchase the wait spans the whole run.
  EXPECT_DOUBLE_EQ(found.at("longest wait first hour").second, 300);
  // At 60 frames a second, 300 x 60 = 18,000.
  EXPECT_NE(report.find("simulated: 300 s in 18,000 frames"), std::string::npos);
}

// One `--videos` word and whether videos are then expected to be watched.
struct VideoCase {
  const char* videos;
  bool watches;
};

class GreedyVideos : public BalanceRun, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(GreedyVideos, WatchOrNotAndClaimEveryLevelUp) {
  Sim({"--policy", "greedy", "--videos", GetParam().videos, "--seconds", "600"});
  const std::vector<Row> rows = ReadCsv(timeline());
  ASSERT_EQ(rows.size(), 10u);
  const auto found = ReadMilestones(milestones());
  EXPECT_GT(Sum(rows, "earned_level_up"), 0);
  // A level listed with an empty time reads as -1 and fails here.
  EXPECT_GT(found.at("player level 5").first, 0);
  EXPECT_LT(found.at("first purchase").first, 60);
  // Comparing two truth values lets one line demand videos for "all" and their absence for "none".
  EXPECT_EQ(Sum(rows, "videos") > 0, GetParam().watches);
  EXPECT_EQ(Sum(rows, "earned_minute_offers") > 0, GetParam().watches);
  // Without videos each claim is plain and shows an interstitial when one is ready.
  EXPECT_EQ(Sum(rows, "interstitials") > 0, !GetParam().watches);
  EXPECT_EQ(Sum(rows, "earned_offline_reward"), 0);
}

// The word itself names the case, so it has to stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(Videos, GreedyVideos,
                         ::testing::Values(VideoCase{"all", true}, VideoCase{"none", false}),
                         [](const auto& info) { return std::string(info.param.videos); });

// Three sessions on one save with 40 minutes away between them: the
// progress carries over and each restart meets and claims the offline reward.
TEST_F(BalanceRun, SessionsCarryTheSaveAndPayTheTimeAway) {
  const std::vector<std::string> plan = {"--policy",       "greedy", "--videos",          "none",
                                         "--sessions",     "3",      "--session-minutes", "2",
                                         "--away-minutes", "40"};
  const std::string inMemory = Sim(plan);
  const std::vector<Row> rows = ReadCsv(timeline());
  // 3 sessions x 2 minutes at one row a minute; the 40 minutes away add no rows.
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].at("seconds"), std::to_string(60 * (i + 1)));
    // Two rows a session: i = 0 and 1 give 1, 2 and 3 give 2, 4 and 5 give 3.
    EXPECT_EQ(rows[i].at("session"), std::to_string(i / 2 + 1));
  }
  // The offline reward is paid at the start of sessions 2 and 3 only.
  EXPECT_EQ(std::stod(rows[0].at("earned_offline_reward")), 0);
  EXPECT_GT(std::stod(rows[2].at("earned_offline_reward")), 0);
  EXPECT_EQ(std::stod(rows[3].at("earned_offline_reward")), 0);
  EXPECT_GT(std::stod(rows[4].at("earned_offline_reward")), 0);
  // Rows 1 and 2 lie on either side of the first restart, so progress lost there would show as a
  // lower number.
  EXPECT_GE(std::stoi(rows[2].at("player_level")), std::stoi(rows[1].at("player_level")));
  EXPECT_GE(std::stoi(rows[2].at("World_1_garbage")), std::stoi(rows[1].at("World_1_garbage")));
  // 360 s is play time only, at 60 frames a second.
  EXPECT_NE(inMemory.find("simulated: 360 s in 21,600 frames"), std::string::npos)
      << inMemory.substr(0, 200);
  // Taken before the next Sim, which overwrites the milestones file.
  const auto found = ReadMilestones(milestones());

  // On a save file the restarts read the same progress back.
  const std::filesystem::path save = folder / "city.db";
  std::vector<std::string> onFile = plan;
  onFile.insert(onFile.end(), {"--save", save.string()});
  Sim(onFile);
  // Every name, time and value has to match exactly, with no tolerance.
  EXPECT_EQ(ReadMilestones(milestones()), found);
}

// Arguments to refuse and a part of the message expected on the error stream.
struct BadOptions {
  std::vector<std::string> args;
  const char* message;
};

class BalanceOptions : public ::testing::TestWithParam<BadOptions> {};

TEST_P(BalanceOptions, AreRefusedWithTheReason) {
  std::ostringstream out, err;
  // Refused options end with status 2, whereas an output file that cannot be written ends with 1.
  EXPECT_EQ(RunSimCommand(GetParam().args, out, err), 2);
  EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceOptions,
    ::testing::Values(
        BadOptions{{"--videos", "all"}, "--videos: is for --policy greedy"},
        BadOptions{{"--policy", "greedy", "--videos", "some"}, "expected all or none, got 'some'"},
        BadOptions{{"--sessions", "3"}, "--sessions needs --session-minutes"},
        BadOptions{{"--away-minutes", "30"}, "--away-minutes needs --session-minutes"},
        BadOptions{{"--sessions", "2.5", "--session-minutes", "1"}, "expected a whole number"},
        BadOptions{{"--sessions", "0", "--session-minutes", "1"}, "--sessions: 0 is outside 1 to"},
        BadOptions{{"--seconds", "60", "--session-minutes", "1"},
                   "give --seconds or --session-minutes, not both"},
        BadOptions{{"--every", "30"}, "--every needs --timeline"},
        BadOptions{{"--timeline", "t.csv", "--every", "0"}, "is outside"}));

TEST(BalanceOutput, AFileThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  std::ostringstream out, err;
  EXPECT_EQ(RunSimCommand({"--seconds", "1", "--timeline", "/nonexistent/folder/t.csv"}, out, err),
            1);
  EXPECT_NE(err.str().find("cannot write /nonexistent/folder/t.csv"), std::string::npos)
      << err.str();
  // An empty output shows that no report was produced.
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
