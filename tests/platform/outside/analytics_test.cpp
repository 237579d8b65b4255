/*
 * Checks what becomes of each analytics report: a record in memory in every case, and a JSON line
 * in a file once SetLogPath() has named one. Most tests name a file in a temporary folder, send
 * events and compare the lines read back. The time in each line comes from the game's clock, which
 * the tests expect to stand at 14:07:09 until they advance it. Later tests cover the size limits
 * of file and memory, and a path that cannot be opened or is a link.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/time/DateTime.h"
#include "support/Fresh.h"
#include "support/TempDir.h"

namespace {

using platform::Analytics;
using platform::AnalyticsRecord;
using platform::EventLogAnalytics;

// The final line end adds no empty entry, and a file that cannot be opened gives an empty list,
// just like an empty file.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EventLog : public testing_support::Fresh {
 protected:
  // The one shared instance, not an object of the test's own. The path below is only a name: no
  // file is created until a test does so.
  EventLogAnalytics& events = EventLogAnalytics::Current();
  testing_support::TempDir folder;
  std::filesystem::path file = folder / "events.jsonl";
};

TEST_F(EventLog, EachReportIsOneJsonLineWithTheLocalTime) {
  events.SetLogPath(file);
  Analytics& analytics = Analytics::Current();
  analytics.SetDebug(true);
  analytics.Init();
  analytics.ReportLaunch();
  // 61 seconds carry both the seconds and the minute over: 14:07:09 becomes 14:08:10. SetDebug()
  // and Init() leave no line of their own in the list below.
  platform::Clock::Advance(platform::TimeSpan::FromSeconds(61));
  analytics.SendEvent("rewardvideo_speed");
  analytics.SendRichEvent("reward_ad_3", {{"用户看3个激励视频", "3"}});
  analytics.SendRichEvent("usetime_3", {});

  EXPECT_EQ(
      ReadLines(file),
      (std::vector<std::string>{
          R"({"time":"2026-03-05 14:07:09","kind":"launch"})",
          R"({"time":"2026-03-05 14:08:10","kind":"event","id":"rewardvideo_speed"})",
          R"({"time":"2026-03-05 14:08:10","kind":"rich","name":"reward_ad_3","values":{"用户看3个激励视频":"3"}})",
          R"({"time":"2026-03-05 14:08:10","kind":"rich","name":"usetime_3","values":{}})",
      }));
  EXPECT_TRUE(events.initialised());
}

TEST_F(EventLog, TextsAreEscapedAndUtf8IsKeptByteForByte) {
  events.SetLogPath(file);
  events.SendRichEvent("quote\" back\\slash", {{"line\nbreak\ttab", "bell\x07 ✓ 视频"}});
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"time":"2026-03-05 14:07:09","kind":"rich","name":"quote\" back\\slash",)"
                      R"("values":{"line\nbreak\ttab":"bell\u0007 ✓ 视频"}})");
}

TEST_F(EventLog, TextThatIsNotUtf8IsReplacedAndTheEventKept) {
  events.SetLogPath(file);
  // The two bytes of the cut character become a single replacement mark, not one each, and the
  // text after them survives.
  events.SendEvent("cut\xe8\xa7 short");  // the first two bytes of a three-byte character
  events.SendEvent("stray\xff");
  EXPECT_EQ(ReadLines(file),
            (std::vector<std::string>{
                R"({"time":"2026-03-05 14:07:09","kind":"event","id":"cut� short"})",
                R"({"time":"2026-03-05 14:07:09","kind":"event","id":"stray�"})",
            }));
}

TEST_F(EventLog, ReportsAreKeptInMemoryAsSentWhetherOrNotAFileIsNamed) {
  std::map<std::string, std::string> values{{"用户看3个插屏", "3"}};
  events.SendRichEvent("interstitial_ad_3", values);
  values.clear();  // the caller reuses its map; the report keeps what was sent
  events.SendEvent("level2");
  ASSERT_EQ(events.records().size(), 2u);
  EXPECT_EQ(events.records()[0], (AnalyticsRecord{AnalyticsRecord::Kind::Rich,
                                                  "interstitial_ad_3",
                                                  {{"用户看3个插屏", "3"}},
                                                  "2026-03-05 14:07:09"}));
  EXPECT_EQ(events.records()[1].kind, AnalyticsRecord::Kind::Simple);
  EXPECT_EQ(events.records()[1].name, "level2");
  // SetLogPath() was not called here, so sending must not create a file.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(EventLog, NamingTheFileAppendsAfterWhatItHolds) {
  folder.Write("events.jsonl", "{\"kind\":\"launch\"}\n");
  events.SendEvent("before");  // memory only: no file named yet
  events.SetLogPath(file);
  events.SendEvent("after");
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"kind\":\"launch\"}");
  EXPECT_NE(lines[1].find("\"after\""), std::string::npos);
}

// Each line here is 57 bytes: {"time":"2026-03-05 14:07:09","kind":"event","id":"eNN"} and its end.
TEST_F(EventLog, ALineThatWouldPassTheSizeDropsTheOldestDownToHalfOfIt) {
  // Six lines make 342 bytes and fit within 380. A seventh would make 399, so the oldest go until
  // the rest fit in half, 190 bytes: three lines are 171, four would be 228. That leaves e13 to
  // e15, and e16 follows them.
  events.SetLogPath(file, 380);
  for (int i = 10; i < 16; ++i) events.SendEvent("e" + std::to_string(i));
  EXPECT_EQ(ReadLines(file).size(), 6u);
  events.SendEvent("e16");  // 7 lines would be 399 bytes
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 4u);  // three kept within 190 bytes, then the new one
  EXPECT_NE(lines.front().find("\"e13\""), std::string::npos) << lines.front();
  EXPECT_NE(lines.back().find("\"e16\""), std::string::npos) << lines.back();
  EXPECT_EQ(events.records().size(), 7u) << "memory keeps every report";

  // A log already past the size is shortened when it is named.
  events.SetLogPath(file, 150);
  // The four lines are 228 bytes, over the new limit of 150. Half of that is 75, which holds one
  // line of 57 but not two.
  EXPECT_EQ(ReadLines(file).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder / "events.jsonl.tmp"));
}

TEST_F(EventLog, UnopenableFileIsReportedAndEventsStayInMemory) {
  // The folder in between does not exist and must not be created. The error has to name the path,
  // and later events must still be kept in memory.
  const auto missing = folder / "no such folder" / "events.jsonl";
  events.SetLogPath(missing);
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_EQ(platform::Log::Lines().back().level, platform::LogLevel::Error);
  EXPECT_NE(platform::Log::Lines().back().text.find(missing.string()), std::string::npos);
  events.SendEvent("level2");
  EXPECT_EQ(events.records().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(EventLog, ALinkPlantedAsTheLogIsNotWrittenThrough) {
  const auto victim = folder.Write("victim", "precious\n");
  std::filesystem::create_symlink(victim, file);
  // The link is refused when it is named as the log, with a message in the log, so the event sent
  // next reaches memory only.
  events.SetLogPath(file);
  events.SendEvent("level2");
  EXPECT_EQ(ReadLines(victim), std::vector<std::string>{"precious"});
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_NE(platform::Log::Lines().back().text.find("it is a link"), std::string::npos)
      << platform::Log::Lines().back().text;
  EXPECT_EQ(events.records().size(), 1u);
}

TEST_F(EventLog, ShorteningTheLogFollowsNoLinkBesideIt) {
  const auto victim = folder.Write("victim", "precious\n");
  std::filesystem::create_symlink(victim, folder / "events.jsonl.tmp");
  events.SetLogPath(file, 380);
  // Seven events, so that the last one passes 380 bytes and the file is rewritten while the link
  // stands beside it.
  for (int i = 10; i < 17; ++i) events.SendEvent("e" + std::to_string(i));
  EXPECT_EQ(ReadLines(victim), std::vector<std::string>{"precious"});
  // Had the link been moved into place as the new log, the log itself would now be a link and
  // later events would go to its target.
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(ReadLines(file).size(), 4u);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 3u) << "the log, the victim and its link; no temporary file left";
}

TEST_F(EventLog, MemoryKeepsTheNewestReportsWithinTheLogsSize) {
  const int sent = 40'000;  // some 2.5 MB of lines
  for (int i = 0; i < sent; ++i) events.SendEvent("e" + std::to_string(i));
  const auto& records = events.records();
  EXPECT_LT(records.size(), static_cast<std::size_t>(sent / 2));
  EXPECT_GT(records.size(), 1000u);
  EXPECT_EQ(records.back().name, "e" + std::to_string(sent - 1));
  // What is kept must be one unbroken run up to the newest report. If 15000 were left, the first
  // would be e25000; a gap or a wrong end dropped would give another name.
  EXPECT_EQ(records.front().name, "e" + std::to_string(sent - records.size()));
}

}  // namespace
