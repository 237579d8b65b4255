/*
 * Checks the recorded input of a session on its whole way: written line by line, read back,
 * refused when damaged, and handed out again frame by frame. Header() and kEveryKind are the
 * shared sample, so the round trip and the replay are tested on the same inputs. The damage cases
 * put bad lines after a header made by the real writer, or replace that header, and expect an
 * error that names the line. The last tests cover InputRing, which keeps only the recent inputs of
 * a running session together with the save they started from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/device/InputRecording.h"
#include "platform/device/InputRing.h"
#include "platform/device/ReplayFeed.h"
#include "support/TempDir.h"

namespace {

using platform::DeviceInput;
using platform::InputRecording;
using platform::RecordedInput;
using platform::RecordingHeader;
using Kind = DeviceInput::Kind;

RecordingHeader Header() {
  RecordingHeader header;
  // The largest unsigned 64-bit number. A reader that passed it through a double or a signed
  // integer would not return it exactly, and the round trip would fail.
  header.seed = 18446744073709551615ull;
  header.start = platform::DateTime::FromCivil(2026, 12, 25, 1, 2, 3);
  header.width = 540;
  header.height = 960;
  header.tables = {{"CarModel_Car.bytes", "00112233445566ff"}, {"b.bytes", "0123456789abcdef"}};
  header.adKeyValid = true;
  header.save = "session.save.db";
  header.saveHash = "fedcba9876543210";
  header.fromFrame = 36000;
  return header;
}

// One of each kind, with the awkward values: fractions of a pixel, the top fingers.
const std::vector<RecordedInput> kEveryKind{
    {0, {.kind = Kind::Press, .pointer = 0, .at = {10.25f, 20.1f}}},
    {0, {.kind = Kind::Move, .pointer = 0, .at = {11.0f, 1e-7f}}},
    {3, {.kind = Kind::Release, .pointer = 0, .at = {539.999f, 959.5f}}},
    {3, {.kind = Kind::Point, .at = {1.0f / 3.0f, 2.0f}}},
    {4, {.kind = Kind::Button, .pointer = 2, .at = {5.0f, 6.0f}, .down = true}},
    {4, {.kind = Kind::Press, .pointer = 31, .at = {7.0f, 8.0f}}},
    {9, {.kind = Kind::Back, .down = true}},
    {10, {.kind = Kind::Back, .down = false}},
    {10, {.kind = Kind::Leave}},
    {70, {.kind = Kind::Pause}},
    {70, {.kind = Kind::Resume}},
    {71, {.kind = Kind::Resize, .width = 600, .height = 1000}},
    {200, {.kind = Kind::Quit}},
};

TEST(InputRecording, ReadsBackEveryInputAndTheHeaderExactly) {
  const testing_support::TempDir dir;
  const auto file = dir / "s.jsonl";
  {
    platform::InputRecordingWriter writer(file, Header());
    writer.Reached(0);
    for (std::size_t i = 0; i < kEveryKind.size(); ++i) {
      writer.Add(kEveryKind[i]);
      // Index 8 is the Leave at frame 10 and the next input comes at frame 70, so a mark at 60
      // keeps the frames in ascending order. It must not show up among the inputs read back.
      if (i == 8) writer.Reached(60);
    }
  }
  const InputRecording read = platform::ReadInputRecording(file);
  EXPECT_EQ(read.header, Header());
  EXPECT_EQ(read.inputs, kEveryKind);
  // The session's length is the last frame named in the file, here that of the Quit.
  EXPECT_EQ(read.frames, 200);
}

TEST(InputRecording, EachLineIsOnDiskAsSoonAsItIsWritten) {
  // As a killed session leaves it: the writer never closes.
  const testing_support::TempDir dir;
  const auto file = dir / "s.jsonl";
  // The writer stays open while the file is read below, so lines still waiting in a buffer would
  // be missing from the result.
  platform::InputRecordingWriter writer(file, Header());
  writer.Add(kEveryKind[0]);
  writer.Add(kEveryKind[1]);
  writer.Reached(120);
  const InputRecording read = platform::ReadInputRecording(file);
  EXPECT_EQ(read.inputs, std::vector(kEveryKind.begin(), kEveryKind.begin() + 2));
  // The last input is at frame 0, so the 120 can only come from the Reached() line. That is how a
  // session without a Quit still has a length.
  EXPECT_EQ(read.frames, 120);
}

struct DamageCase {
  const char* name;
  std::vector<std::string> lines;  // after a good header, unless `header` is replaced
  bool replacesHeader;
  int line;
  const char* says;
};

class DamagedRecordings : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecordings, AreRefusedNamingTheLineAndTheFault) {
  const DamageCase c = GetParam();
  const testing_support::TempDir dir;
  const auto good = dir / "good.jsonl";
  { platform::InputRecordingWriter(good, Header()).Add(kEveryKind[0]); }
  std::string header;
  // Takes the first line the real writer produced, so the good header follows the format without
  // being spelled out here. The writer above was a temporary and has already closed the file.
  std::getline(std::ifstream(good) >> std::ws, header);
  std::string text = c.replacesHeader ? "" : header + "\n";
  for (const std::string& line : c.lines) text += line + "\n";
  const auto file = dir.Write("bad.jsonl", text);
  try {
    platform::ReadInputRecording(file);
    FAIL() << "read without complaint";
  } catch (const platform::RecordingError& e) {
    const std::string what = e.what();
    // The message must begin its complaint with path, line and a colon, as in "bad.jsonl:3: ", so
    // the right fault reported at the wrong line also fails.
    EXPECT_NE(what.find(file.string() + ":" + std::to_string(c.line) + ": "), std::string::npos)
        << what;
    EXPECT_NE(what.find(c.says), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedRecordings,
    testing::Values(
        DamageCase{"NotJson", {R"({"frame":1,"input":"press")"}, false, 2, "not JSON"},
        DamageCase{"NotAnObject", {"[1,2]"}, false, 2, "not a JSON object"},
        DamageCase{"EmptyLine", {"", R"({"frame":1,"input":"quit"})"}, false, 2, "empty line"},
        DamageCase{"UnknownInput",
                   {R"({"frame":1,"input":"swipe"})"},
                   false,
                   2,
                   "unknown input \"swipe\""},
        DamageCase{"MissingPoint",
                   {R"({"frame":1,"input":"press","pointer":0,"x":3})"},
                   false,
                   2,
                   "no \"y\""},
        DamageCase{"TextForNumber",
                   {R"({"frame":1,"input":"move","pointer":0,"x":"3","y":4})"},
                   false,
                   2,
                   "\"x\" is not a number"},
        DamageCase{"NegativeFrame",
                   {R"({"frame":-1,"input":"quit"})"},
                   false,
                   2,
                   "\"frame\" is out of range"},
        DamageCase{"FractionalFrame",
                   {R"({"frame":1.5,"input":"quit"})"},
                   false,
                   2,
                   "\"frame\" is not a whole number"},
        DamageCase{"FramesBackwards",
                   {R"({"frame":10,"input":"reached"})", R"({"frame":3,"input":"leave"})"},
                   false,
                   3,
                   "frame 3 comes after frame 10"},
        DamageCase{"PointerOutOfRange",
                   {R"({"frame":1,"input":"press","pointer":32,"x":1,"y":1})"},
                   false,
                   2,
                   "\"pointer\" is out of range"},
        DamageCase{"BackWithoutDown", {R"({"frame":1,"input":"back"})"}, false, 2, "no \"down\""},
        DamageCase{"SizeZero",
                   {R"({"frame":1,"input":"size","width":0,"height":5})"},
                   false,
                   2,
                   "\"width\" is out of range"},
        DamageCase{"SizeLargerThanADisplay",
                   {R"({"frame":1,"input":"size","width":8192,"height":8192})"},
                   false,
                   2,
                   "a window of 8192x8192 is larger than a display can be"},
        DamageCase{"SideLongerThanADisplay",
                   {R"({"frame":1,"input":"size","width":16384,"height":5})"},
                   false,
                   2,
                   "\"width\" is out of range"},
        DamageCase{
            "HeaderWindowLargerThanADisplay",
            {R"({"recording":"citysweep","format":1,"seed":1,"start":"2026-01-01 00:00:00","window":{"width":16384,"height":16384},"step":0.01,"tables":{},"adKeyValid":true,"save":null,"fromFrame":0})"},
            true,
            1,
            "\"width\" is out of range"},
        DamageCase{"AfterQuit",
                   {R"({"frame":1,"input":"quit"})", R"({"frame":1,"input":"leave"})"},
                   false,
                   3,
                   "after the window was closed"},
        DamageCase{"NotARecording",
                   {R"({"frame":0,"input":"quit"})"},
                   true,
                   1,
                   "not a citysweep recording"},
        DamageCase{
            "HeaderWithoutTables",
            {R"({"recording":"citysweep","format":1,"seed":1,"start":"2026-01-01 00:00:00","window":{"width":5,"height":5},"step":0.01,"adKeyValid":true,"save":null,"fromFrame":0})"},
            true,
            1,
            "no \"tables\""},
        DamageCase{
            "BadStart",
            {R"({"recording":"citysweep","format":1,"seed":1,"start":"yesterday","window":{"width":5,"height":5},"step":0.01,"tables":{},"adKeyValid":true,"save":null,"fromFrame":0})"},
            true,
            1,
            "\"start\" is not"},
        DamageCase{
            "SaveElsewhere",
            {R"({"recording":"citysweep","format":1,"seed":1,"start":"2026-01-01 00:00:00","window":{"width":5,"height":5},"step":0.01,"tables":{},"adKeyValid":true,"save":"../../home/x.db","saveHash":"0","fromFrame":0})"},
            true,
            1,
            "not a file name beside the recording"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(InputRecording, AnEmptyFileIsRefused) {
  const testing_support::TempDir dir;
  const auto file = dir.Write("empty.jsonl", "");
  EXPECT_THROW(platform::ReadInputRecording(file), platform::RecordingError);
  // A file that cannot be opened gives the same exception type as an empty one, so a caller needs
  // a single handler.
  EXPECT_THROW(platform::ReadInputRecording(dir / "missing.jsonl"), platform::RecordingError);
}

TEST(ReplayFeed, HandsOutEachFramesInputsInOrderAndEndsWithTheSession) {
  InputRecording recording;
  recording.inputs = kEveryKind;
  recording.frames = 200;
  platform::ReplayFeed feed(recording);
  std::vector<RecordedInput> handed;
  // Asks for each frame in turn, including the many with no input, for which Due() must give
  // nothing. Ended() turns true at frame 200, so the loop's last frame is 199.
  for (std::int64_t frame = 0; !feed.Ended(frame); ++frame) {
    for (const RecordedInput& input : feed.Due(frame)) {
      EXPECT_EQ(input.frame, frame);
      handed.push_back(input);
    }
  }
  // The quit comes with the frame the session ended at.
  EXPECT_EQ(handed, std::vector(kEveryKind.begin(), kEveryKind.end() - 1));
  // Due() still answers for the frame at which the session has ended, so a caller that stops at
  // Ended() without asking once more would miss the Quit.
  EXPECT_EQ(feed.Due(200).size(), 1u);
}

// The ring is given a stretch length of 10 frames. It does not start stretches itself: the caller
// asks Due() and answers with Begin(), passing the save as it stands at that frame.
TEST(InputRing, KeepsTheCurrentAndThePreviousStretchCountedFromTheirStart) {
  platform::InputRing ring(10);
  ring.Begin({.frame = 0, .save = {{"coins", 1.0f}}, .width = 5, .height = 6});
  std::int64_t frames = 0;
  for (; frames < 35; ++frames) {
    // Due() is asked before the frame's input is added, so the input of frame 20 belongs to the
    // stretch that begins at 20 and not to the one before.
    if (ring.Due(frames)) {
      ring.Begin({.frame = frames, .save = {{"coins", static_cast<float>(frames)}}});
    }
    ring.Add({frames, {.kind = Kind::Leave}});
  }
  // Stretches began at 10, 20 and 30: the one from 20 is the oldest kept.
  EXPECT_EQ(ring.start().frame, 20);
  EXPECT_EQ(ring.start().save, (platform::StoreEntries{{"coins", 20.0f}}));
  const auto kept = ring.inputs();
  // Frames 20 to 34 remain: ten from the previous stretch and five from the current one. They were
  // added with session frames but come back counted from the start of the oldest stretch, so 20
  // reads as 0 and 34 as 14.
  ASSERT_EQ(kept.size(), 15u);
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].frame, static_cast<int>(i));
}

TEST(InputRing, AYoungSessionKeepsEverythingFromItsStart) {
  platform::InputRing ring(100);
  ring.Begin({.frame = 0, .save = {{"coins", 1.0f}}});
  ring.Add({3, {.kind = Kind::Pause}});
  ring.Add({50, {.kind = Kind::Resume}});
  // With stretches of 100 frames, frame 99 still belongs to the first one. Nothing has been
  // dropped yet, and the start is still the save given at frame 0.
  EXPECT_FALSE(ring.Due(99));
  EXPECT_EQ(ring.start().frame, 0);
  EXPECT_EQ(ring.inputs().size(), 2u);
}

}  // namespace
