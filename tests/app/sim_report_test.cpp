/*
 * Checks what a simulation run tells its user: the JSON and text reports, the folding of log
 * lines, the labels for icons and the progress line. Some tests run the whole sim command through
 * the Sim helper and search its output. Others fill a StateReport, a list of log lines or a
 * ProgressLine by hand, which gives them values and clock readings that a real run would not
 * reliably produce. One test changes the process environment and has to restore it before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "LogDigest.h"
#include "ProgressLine.h"
#include "ScreenReport.h"
#include "SimCommand.h"
#include "StateReport.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Fails the test on a non-zero status but returns only standard output, so anything on the error
// stream shows up just in the failure message.
std::string Sim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(RunSimCommand(args, out, err), 0) << err.str();
  return out.str();
}

TEST(SimReport, JsonIsIndentedOrOnOneLineAndCarriesWhatTheScreenShows) {
  // One start time for both runs: the report carries times read from the clock.
  const std::string indented = Sim({"--seconds", "1", "--now", "2026-06-01 10:00:00", "--json"});
  const std::string compact =
      Sim({"--seconds", "1", "--now", "2026-06-01 10:00:00", "--json-compact"});
  // Two spaces of indent mark a top-level key, and 60 frames are one second at 1/60 s a frame.
  EXPECT_NE(indented.find("\n  \"frames\": 60,\n"), std::string::npos) << indented.substr(0, 200);
  // The first newline is also the last character, so the report is a single line that is properly
  // ended.
  EXPECT_EQ(compact.find('\n'), compact.size() - 1) << "one line, ended";
  const json report = json::parse(indented);
  EXPECT_EQ(report, json::parse(compact));
  EXPECT_EQ(report["frames"], 60);
  EXPECT_EQ(report["worlds"][0]["streetlampLevel"], 1);
  EXPECT_EQ(report["levelBar"]["text"], "0 / 100");
  EXPECT_EQ(report["screen"]["openPopups"], json::array());
  EXPECT_NE(
      indented.find("{\n        \"path\": \"MainPanel/TopBar/Lv\",\n        \"text\": \"LV.1\"\n"),
      std::string::npos);
  ASSERT_FALSE(report["log"].empty());
  EXPECT_TRUE(report["log"][0].contains("time"));
}

TEST(SimReport, JsonWritesValuesThatAreNotFiniteAsNull) {
  // Filled by hand to put infinity and NaN at the top level, inside a list and inside a nested
  // object; JSON has no spelling for either.
  StateReport report;
  report.seconds = std::numeric_limits<double>::infinity();
  report.worlds.emplace_back();
  report.worlds[0].coins = std::nanf("");
  report.levelBar.collected = -std::numeric_limits<float>::infinity();
  // A lone 0xFF is never valid UTF-8. It has to come out as U+FFFD, the bytes EF BF BD checked
  // below, or the output could not be parsed.
  report.log.push_back({platform::LogLevel::Warning, "bad \xff byte", 1.5});
  std::ostringstream out;
  report.WriteJson(out);
  const json parsed = json::parse(out.str());  // throws on bare inf or nan
  EXPECT_TRUE(parsed["seconds"].is_null());
  EXPECT_TRUE(parsed["worlds"][0]["coins"].is_null());
  EXPECT_TRUE(parsed["levelBar"]["collected"].is_null());
  EXPECT_EQ(parsed["log"][0]["text"], "bad \xEF\xBF\xBD byte");
}

TEST(SimReport, JsonGivesSecondsToTheFrameAndTextWithoutColourTags) {
  StateReport report;
  report.seconds = 60.00000312924385;  // 3,600 frames of the float 1/60
  report.log.push_back({platform::LogLevel::Info, "<color=#FFFF00>loaded</color>", 1.5});
  std::ostringstream out;
  report.WriteJson(out);
  const json parsed = json::parse(out.str());
  // Summing a float step leaves a tail of about 0.000003 s, far less than one frame, and the
  // report must drop it.
  EXPECT_EQ(parsed["seconds"], 60.0);
  EXPECT_EQ(parsed["log"][0]["text"], "loaded");
}

TEST(SimReport, ScreenLabelsNameTheirIcons) {
  // Each icon becomes its own bracketed name, even when two equal ones stand side by side, and the
  // ordinary text between them keeps its spaces.
  EXPECT_EQ(ReadableLabel("\uf0ad Tools \uf062\uf062"), "[wrench] Tools [arrow up][arrow up]");
  EXPECT_EQ(ReadableLabel("<color=#FFFF00>\uf155</color> 5"), "[dollar] 5");
  const std::string text = Sim({"--seconds", "0.1"});
  // The icon font's private-use characters, U+F000 to U+F2FF, start EF 80 to EF 8B in UTF-8.
  for (char second = '\x80'; second <= '\x8b'; ++second) {
    // Two bytes are enough to recognise the range, because the third byte of such a character only
    // selects one of 64 within the block.
    EXPECT_EQ(text.find(std::string("\xef") + second), std::string::npos) << text;
  }
}

TEST(SimReport, TextExplainsTheCoinsOnceAndShowsTheLevelBarAsTheGameDoes) {
  const std::string text = Sim({"--seconds", "0.5"});
  EXPECT_EQ(text.substr(0, text.find('\n')), "simulated: 0.5 s in 30 frames");
  const auto explained = text.find("counts in thousands");
  ASSERT_NE(explained, std::string::npos);
  // Searching again from one past the first hit proves that the explanation is not repeated for
  // each world.
  EXPECT_EQ(text.find("counts in thousands", explained + 1), std::string::npos);
  EXPECT_NE(
      text.find("World_1: coins 0 \"0.00\", tools 1, speed 1, garbage 1, streetlamp 1, bus 1\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("level bar: \"0 / 100\" (0 of "), std::string::npos) << text;
}

TEST(SimReport, LogIsLeftOutFoldedOrOmittedAsAsked) {
  const std::string warnings = Sim({"--seconds", "30"});
  EXPECT_NE(
      warnings.find(" info, 0 warnings, 0 errors); info lines left out (--log all shows them)\n"),
      std::string::npos)
      << warnings;
  // With no --log option the info lines are dropped altogether, not folded, so not even a
  // "garbage_N" line may remain.
  EXPECT_EQ(warnings.find("garbage_"), std::string::npos);

  const std::string all = Sim({"--seconds", "30", "--log", "all"});
  EXPECT_NE(all.find("info: Init Start\n"), std::string::npos) << all;
  EXPECT_EQ(all.find("garbage_N"), std::string::npos) << "all means every line, none folded";
  // Finding a second hit after the first shows that pickups stay separate lines, where folding
  // would have left one line with a count.
  const auto garbage = all.find("info: garbage_");
  ASSERT_NE(garbage, std::string::npos) << all;
  EXPECT_NE(all.find("info: garbage_", garbage + 1), std::string::npos) << "each pickup's own line";
  EXPECT_EQ(all.find("<color="), std::string::npos);

  const std::string none = Sim({"--seconds", "1", "--log", "none"});
  EXPECT_NE(none.find("; --log all or --log warnings shows them\n"), std::string::npos) << none;
}

TEST(LogFolding, LinesDifferingOnlyInNumbersFoldAtTheFirstWithACount) {
  using platform::LogLevel;
  // Lines fold together when their level and their text, without colour tags and with numbers
  // replaced by N, are the same. The infos garbage_3 at 1.0 and garbage_12 at 2.0 give one entry
  // with count 2 that spans both times.
  const std::vector<platform::LogLine> lines = {
      {LogLevel::Info, "garbage_3", 1.0},  {LogLevel::Info, "<color=#FFFF00>loaded</color>", 1.5},
      {LogLevel::Info, "garbage_12", 2.0}, {LogLevel::Warning, "garbage_3", 2.5},
      {LogLevel::Info, "loaded", 3.0},
  };
  const std::vector<FoldedLogLine> folded = FoldLog(lines);
  ASSERT_EQ(folded.size(), 3u);
  EXPECT_EQ(folded[0].text, "garbage_N");
  EXPECT_EQ(folded[0].count, 2u);
  EXPECT_EQ(folded[0].firstTime, 1.0);
  EXPECT_EQ(folded[0].lastTime, 2.0);
  EXPECT_EQ(folded[1].text, "loaded") << "same text once the colour is gone: kept as it is";
  EXPECT_EQ(folded[1].count, 2u);
  // The warning has the same text as the first info line but another level, so it stays apart; as
  // it folds with nothing, it keeps its 3 instead of an N.
  EXPECT_EQ(folded[2].level, LogLevel::Warning);
  EXPECT_EQ(folded[2].text, "garbage_3");
}

TEST(LogFolding, ChineseCounterTextsGetTheirEnglish) {
  EXPECT_EQ(EnglishFor("视频计数:12"), "视频计数:N = rewarded video count N");
  // The counter text can also arrive as a key inside a JSON "values" object; the key is what gets
  // translated, with its number replaced by N.
  EXPECT_EQ(EnglishFor(R"({"values":{"用户看3个插屏":"3"}})"),
            "用户看N个插屏 = the player has seen N interstitials");
  // An empty result means that no translation is known for the text.
  EXPECT_EQ(EnglishFor("garbage_3"), "");
}

// A first run on a fresh machine, where the player's save folder is not there yet.
TEST(SimReport, UserSaveMakesItsFolderOnTheFirstRun) {
  const testing_support::TempDir folder;
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
  // the variable.
  const std::string kept = before ? before : "";
  // Only the temporary folder exists at this point, so the run has to create both "data" and
  // "citysweep" below it.
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  std::ostringstream out, err;
  const int status = RunSimCommand({"--seconds", "1", "--user-save"}, out, err);
  // Restored before the checks. A variable that was unset is removed again, since an empty value
  // is not the same as none.
  if (before) {
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(folder / "data/citysweep/citysweep.db"));
}

TEST(SimProgress, ScriptedRunsAndQuietOnesPrintNothingOnStandardError) {
  // Covers both reasons for silence: no terminal without --quiet, and a terminal with --quiet.
  for (const bool terminal : {false, true}) {
    std::ostringstream out, err;
    const std::vector<std::string> args =
        terminal ? std::vector<std::string>{"--seconds", "1", "--quiet"}
                 : std::vector<std::string>{"--seconds", "1"};
    EXPECT_EQ(RunSimCommand(args, out, err, terminal), 0);
    EXPECT_EQ(err.str(), "");
  }
}

TEST(SimProgress, ALongRunShowsSimulatedTimeSpeedAndTimeLeftThenWipesTheLine) {
  // The fake clock advances by 1 s each time it is read, so the expected text depends on how often
  // ProgressLine reads it.
  double wall = 0;
  std::ostringstream terminal;
  {
    // 6,000 frames of 0.1 s; the clock moves a second at each look.
    ProgressLine progress(terminal, 6000, 0.1, [&wall] { return wall += 1.0; });
    progress.Update(64);
    EXPECT_EQ(terminal.str(), "") << "nothing in the first seconds";
    // Two clock steps after the start, 1280 frames make 640 a second. 1280 x 0.1 s is 2:08
    // simulated, and the 4720 frames left take 7.4 s, shown as 0:07.
    progress.Update(1280);
    EXPECT_EQ(terminal.str(),
              "\r\033[Ksim: 2:08 of 10:00 simulated, 640 frames a second, 0:07 left");
  }
  // The inner scope ends the ProgressLine's life, and its destructor returns to the line start and
  // erases to the end, so later output begins on a clean line.
  EXPECT_TRUE(terminal.str().ends_with("\r\033[K")) << "wiped at the end";
}

}  // namespace
