/*
 * Runs the play command in the test process, through a helper that collects its exit status,
 * output and error text, and checks what a caller sees. Runs that succeed write a PNG, which is
 * read back and sampled, or leave an existing save unchanged. Runs that fail are table-driven: a
 * case holds the arguments or file name and a fragment the error text must contain. Files go into
 * a temporary folder made for the test, so a folder listing shows exactly what a run left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "PlayCommand.h"
#include "platform/store/StoreCopy.h"
#include "render/PngWriting.h"
#include "support/TempDir.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Captures the two streams apart, so a test can tell a message on the error stream from one on the
// output stream.
Outcome Play(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunPlayCommand(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(PlayCommand, ScreenshotDrawsTheGameSceneOffScreenIntoAPng) {
  const testing_support::TempDir dir;
  const std::string file = (dir / "game.png").string();
  const Outcome run =
      Play({"--screenshot", file, "--frames", "90", "--width", "270", "--height", "480"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(file), std::string::npos);

  const render::Pixels picture = render::ReadPng(file);
  EXPECT_EQ(picture.width, 270);
  EXPECT_EQ(picture.height, 480);
  // The city and its interface, not an empty background: many colours.
  std::set<std::tuple<int, int, int>> colours;
  // Every third pixel each way is enough: 270 by 480 gives 90 times 160, or 14400 samples.
  for (int y = 0; y < picture.height; y += 3) {
    for (int x = 0; x < picture.width; x += 3) {
      const render::Rgba8 p = picture.At(x, y);
      // Dividing by 16 leaves 16 levels per channel, so close shades count as one: 100 and 110
      // both become 6. A faint gradient therefore adds few entries to the set.
      colours.insert({p.r / 16, p.g / 16, p.b / 16});
    }
  }
  EXPECT_GT(colours.size(), 12u);
}

std::string Bytes(const std::filesystem::path& file) {
  // Binary mode keeps line-end translation from hiding or inventing a difference between two
  // reads.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A player away for two days, with an offline reward waiting: the picture
// of their game pays nothing out and stamps no leave time.
TEST(PlayCommand, ScreenshotOfASaveLeavesItByteForByte) {
  const testing_support::TempDir dir;
  const std::filesystem::path save = dir / "player.db";
  platform::WriteStoreCopy({{"OfflineRewardDataTime", std::string("2026-05-30 10:00:00")},
                            {"SecenesType", std::string("World_1")},
                            {"currentCoins_World_1", 1234.0f},
                            {"m_iToolsLv_World_1", 6}},
                           save);
  // Taken after the store is written and before the command runs, so a later difference can only
  // come from the run.
  const std::string before = Bytes(save);
  const Outcome run =
      Play({"--screenshot", (dir / "shot.png").string(), "--save", save.string(), "--now",
            "2026-06-01 10:00:00", "--frames", "30", "--width", "135", "--height", "240"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Comparing inside EXPECT_TRUE keeps a failure from printing the raw bytes of both files.
  EXPECT_TRUE(Bytes(save) == before) << "the save was written to";
  // The same bytes in the save are not enough: a side file left next to it would fail here.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "player.db" || name == "shot.png") << name << " was written beside it";
  }
}

// `name` becomes the test's suffix, so it must be unique and made of letters and digits. `says` is
// a fragment of the error text, not the whole message.
struct BadCase {
  const char* name;
  std::vector<std::string> args;
  const char* says;
};

class BadOptions : public testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedWithTheReason) {
  const BadCase c = GetParam();
  const Outcome run = Play(c.args);
  // Status 2 marks refused options; a picture that cannot be written gives 1, as
  // UnwritableScreenshot checks.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    testing::Values(
        BadCase{"FramesWithoutScreenshot", {"--frames", "10"}, "--frames needs --screenshot"},
        BadCase{"SaveAndFresh", {"--save", "a.db", "--fresh"}, "--save or --fresh"},
        BadCase{"WidthNotANumber", {"--width", "wide"}, "--width: expected a number, got 'wide'"},
        BadCase{"HeightNotWhole", {"--height", "960.5"}, "--height: expected a whole number"},
        BadCase{"TinyWindow", {"--width", "10"}, "--width: 10 is outside"},
        BadCase{"UnknownOption", {"--fullscreen"}, "unknown option '--fullscreen'"},
        BadCase{"NoTables", {"--resources", "/nonexistent"}, "no ExcelData folder"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnwritableCase {
  const char* name;
  const char* file;   // in a fresh folder
  // An empty string here asks only for the folder's own path.
  const char* names;  // what the error names besides the file, in that folder
  const char* says;
};

class UnwritableScreenshot : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableScreenshot, FailsNamingTheFileAndWritesNothing) {
  const UnwritableCase c = GetParam();
  const testing_support::TempDir dir;
  const std::string file = (dir / c.file).string();
  const Outcome run = Play({"--screenshot", file, "--frames", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
  EXPECT_NE(run.err.find((dir / c.names).string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  // Also holds for the missing folder case: creating "no" or "no/such" on the way to the failure
  // would leave the folder not empty.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableScreenshot,
                         testing::Values(UnwritableCase{"MissingFolder", "no/such/shot.png",
                                                        "no/such", "does not exist"},
                                         UnwritableCase{"JpegName", "shot.jpg", "",
                                                        "unknown picture type '.jpg'"},
                                         UnwritableCase{"NoType", "shot", "", "no file type"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayCommand, HelpListsTheOptions) {
  const Outcome run = Play({"--help"});
  EXPECT_EQ(run.status, 0);
  // Help goes to the output stream with status 0. Only these five names are looked for, so an
  // option missing from the list here is not noticed.
  for (const char* option : {"--screenshot", "--frames", "--save", "--fresh", "--width"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
