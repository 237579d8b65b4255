/*
 * Plays input recordings back through the sim and play commands and checks what is accepted, what
 * is refused and what is left on disk. The fixture builds a header and a matching start save in a
 * temporary folder; a test writes the recording, alters one part of it or its surroundings, runs a
 * command and reads its status and output. Status 1 stands for a recording or target file that is
 * refused, 2 for options that do not go together. Tests of refusals often compare a snapshot of
 * the folder from before the run with one from after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommandOutcome.h"
#include "SessionStart.h"
#include "platform/ClassWide.h"
#include "platform/device/InputRecording.h"
#include "platform/device/Screen.h"
#include "platform/store/StoreCopy.h"
#include "support/TempDir.h"

namespace {

using Kind = platform::DeviceInput::Kind;

const std::filesystem::path kResources = CITYSWEEP_RESOURCE_DIR;

using app_testing::Outcome;
using app_testing::Play;
using app_testing::Sim;

// Every file under `folder` with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  // A folder that is not there gives an empty map; the recursive iterator would throw on it.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = {std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
  }
  return files;
}

// A recording of ten seconds made with this build's tables, starting from a
// save with coins, with a few inputs; its lines can be spoilt one by one.
class ReplayCommand : public testing::Test {
 protected:
  ReplayCommand() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // Copied into a string at once, since the setenv below may invalidate the pointer that getenv
    // returned.
    keptDataHome_ = data ? std::optional<std::string>(data) : std::nullopt;
    // Points the data folder into the temporary one, so that a save written to the default place
    // shows up in the tests' checks and the player's own is not touched.
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    platform::ResetClassWideState();
    platform::Screen::SetSize(270, 480);
    header = SessionStart(4, platform::DateTime::FromCivil(2026, 5, 1, 12, 0, 0), kResources,
                          1.0f / 60.0f);
    header.save = "run.save.db";
    // The hash is taken from the same entries that go into the copy below; a replay is refused
    // when the two disagree.
    header.saveHash = platform::StoreHash(kStartSave);
    platform::WriteStoreCopy(kStartSave, dir / "run.save.db");
    platform::ResetClassWideState();
  }
  // A variable that was not set before is removed again rather than left empty, since the two are
  // different to a reader of the environment.
  ~ReplayCommand() override {
    if (keptDataHome_) {
      setenv("XDG_DATA_HOME", keptDataHome_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    platform::ResetClassWideState();
  }

  std::filesystem::path Write(const platform::RecordingHeader& with) {
    platform::InputRecordingWriter writer(file, with);
    writer.Add({30, {.kind = Kind::Press, .pointer = 0, .at = {135, 240}}});
    writer.Add({33, {.kind = Kind::Release, .pointer = 0, .at = {135, 240}}});
    writer.Add({200, {.kind = Kind::Back, .down = true}});
    writer.Add({202, {.kind = Kind::Back, .down = false}});
    writer.Reached(600);
    return file;
  }

  // The recording with line `number` (from 1) put in its place.
  void Spoil(int number, const std::string& line) {
    // The whole file is read and closed before it is opened again with trunc, which empties it.
    // Number 3 replaces lines[2]; a number past the end makes at() throw instead of leaving the
    // recording undamaged.
    std::vector<std::string> lines;
    {
      std::ifstream in(file);
      for (std::string text; std::getline(in, text);) lines.push_back(text);
    }
    lines.at(number - 1) = line;
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& text : lines) out << text << '\n';
  }

  // The checks for "World_1: coins 4" rest on this amount: 4321 keeps its leading 4 as long as the
  // ten seconds earn less than 679.
  static inline const platform::StoreEntries kStartSave{{"currentCoins_World_1", 4321.0f}};

  testing_support::TempDir dir;
  // Must stay declared after dir, because members are initialised in order of declaration and this
  // one uses it.
  std::filesystem::path file = dir / "run.jsonl";
  platform::RecordingHeader header;

 private:
  std::optional<std::string> keptDataHome_;
};

TEST_F(ReplayCommand, SimPlaysTheRecordingOnItsStartSaveAndReports) {
  Write(header);
  const Outcome run = Sim({"--replay", file.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("in 600 frames"), std::string::npos) << run.out;
  // The start save's coins, and more earned in ten seconds.
  EXPECT_NE(run.out.find("World_1: coins 4"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
  const Outcome json = Sim({"--replay", file.string(), "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.front(), '{');
}

// One way for a header to disagree with the build: change edits a copy of the good header, and
// says is text the refusal must hold. A plain function pointer takes only lambdas without
// captures.
struct BuildCase {
  const char* name;
  void (*change)(platform::RecordingHeader&);
  const char* says;
};

class OtherBuilds : public ReplayCommand, public testing::WithParamInterface<BuildCase> {};

// A mismatch with the build is the kind of refusal that --force lifts: the same file gives status
// 1 without it and 0 with it. The loop covers every line of the error output, so the hint about
// --force has to carry the file and line as well.
TEST_P(OtherBuilds, AreRefusedSayingWhichUnlessForced) {
  platform::RecordingHeader changed = header;
  GetParam().change(changed);
  Write(changed);
  const Outcome refused = Sim({"--replay", file.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(GetParam().says), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  // Each line points at the header as FILE:LINE: does, so that an editor can go there.
  std::istringstream lines(refused.err);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.find(file.string() + ":1: "), std::string::npos) << line;
  }
  EXPECT_EQ(refused.out, "");
  const Outcome forced = Sim({"--replay", file.string(), "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
}

// The edits must really change the header. Erasing a table that the build does not have, for
// example, would leave the header matching, the replay would run and the case would fail on its
// status.
INSTANTIATE_TEST_SUITE_P(
    Headers, OtherBuilds,
    testing::Values(
        BuildCase{
            "TableDiffers",
            [](platform::RecordingHeader& h) { h.tables.begin()->second = "0000000000000000"; },
            "differs from this build's"},
        BuildCase{"TableOnlyInRecording",
                  [](platform::RecordingHeader& h) { h.tables["Old_Table.bytes"] = "1"; },
                  "table Old_Table.bytes: not in this build"},
        BuildCase{"TableOnlyInBuild",
                  [](platform::RecordingHeader& h) { h.tables.erase("CarModel_Car.bytes"); },
                  "table CarModel_Car.bytes: not in the recording"},
        BuildCase{"Format", [](platform::RecordingHeader& h) { h.format = 2; },
                  "format 2, this build reads 1"},
        BuildCase{"AdKey", [](platform::RecordingHeader& h) { h.adKeyValid = !h.adKeyValid; },
                  "ad application key:"}),
    [](const testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

TEST_F(ReplayCommand, ARecordingFromAnotherTableSetIsRefused) {
  // The same recording against a build whose one table file has other bytes.
  Write(header);
  const testing_support::TempDir other;
  // The extra byte goes into a copy, because the original resources are shared with the other
  // tests. Here the header stays as recorded and the build differs, the reverse of the
  // TableDiffers case.
  std::filesystem::copy(kResources, other.path(), std::filesystem::copy_options::recursive);
  std::ofstream(other / "ExcelData/CarModel_Car.bytes", std::ios::app) << 'x';
  const Outcome run = Sim({"--replay", file.string(), "--resources", other.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("table CarModel_Car.bytes: differs from this build's"), std::string::npos)
      << run.err;
}

// The line counts from 1 and serves twice: it tells Spoil what to replace, and it is the number
// expected after the file name in the error.
struct DamageCase {
  const char* name;
  int line;
  const char* replacement;
  const char* says;
};

class DamagedReplays : public ReplayCommand, public testing::WithParamInterface<DamageCase> {};

// Unlike a mismatch with the build, damage is refused with --force too, so each case makes four
// runs: sim and play, each with and without it. For sim the reason must follow directly after the
// file and line; for play it may stand anywhere in the error.
TEST_P(DamagedReplays, AreRefusedWithTheLineAndWriteNoSave) {
  const DamageCase c = GetParam();
  Write(header);
  Spoil(c.line, c.replacement);
  const auto before = Files(dir.path());
  for (const bool force : {false, true}) {
    std::vector<std::string> args{"--replay", file.string()};
    if (force) args.push_back("--force");
    const Outcome run = Sim(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(file.string() + ":" + std::to_string(c.line) + ": " + c.says),
              std::string::npos)
        << run.err;
    const Outcome played = Play(args);
    EXPECT_EQ(played.status, 1);
    EXPECT_NE(played.err.find(c.says), std::string::npos) << played.err;
  }
  // Nothing written anywhere: not beside the recording, not the player's own save.
  EXPECT_EQ(Files(dir.path()), before);
  // Files lists regular files only, so an empty data folder would pass the comparison above; this
  // catches it.
  EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

// Each replacement sits where its kind of line belongs: 2 is the press, 3 the release, 4 the Back
// key going down, 6 the frame reached. The header case is valid JSON that merely lacks a field,
// while CutShort is not JSON at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedReplays,
    testing::Values(
        DamageCase{"CutShort", 3, R"({"frame":33,"input":"rel)", "not JSON: parse error at column"},
        DamageCase{"FrameWithNoEnd", 6, R"({"frame":1000000000000,"input":"reached"})",
                   "\"frame\" is out of range: 1000000000000 (0 to 1000000000)"},
        DamageCase{"UnknownInput", 4, R"({"frame":200,"input":"shake"})",
                   "unknown input \"shake\""},
        DamageCase{"NoPosition", 2, R"({"frame":30,"input":"press","pointer":0})", "no \"x\""},
        DamageCase{"Header", 1, R"({"recording":"citysweep","format":1})", "no \"seed\""}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The first run passes --force to show that it does not lift a wrong start save. With the copy
// removed, the second run has nothing to hash and must give a different reason.
TEST_F(ReplayCommand, AStartSaveThatIsNotTheRecordedOneIsRefusedAndLeftAsItIs) {
  Write(header);
  platform::WriteStoreCopy({{"currentCoins_World_1", 9e9f}}, dir / "run.save.db");
  const auto before = Files(dir.path());
  const Outcome changed = Sim({"--replay", file.string(), "--force"});
  EXPECT_EQ(changed.status, 1);
  EXPECT_NE(changed.err.find("does not match the hash"), std::string::npos) << changed.err;
  EXPECT_EQ(Files(dir.path()), before);
  std::filesystem::remove(dir / "run.save.db");
  const Outcome missing = Sim({"--replay", file.string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("no such save file"), std::string::npos) << missing.err;
}

TEST_F(ReplayCommand, ALastLineCutShortIsLeftOutAndSaid) {
  Write(header);
  std::ofstream(file, std::ios::app) << R"({"frame":700,"input":"pre)";
  const Outcome run = Sim({"--replay", file.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(file.string() + ":7: the last line was cut short"), std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("in 600 frames"), std::string::npos) << run.out;
}

// The header still names run.save.db, which is gone after the renaming, so the first replay can
// only succeed through the recording's own name. Once that copy is removed too, the error must
// list both places.
TEST_F(ReplayCommand, ARenamedRecordingFindsItsSaveByItsOwnName) {
  Write(header);
  std::filesystem::rename(file, dir / "moved.jsonl");
  std::filesystem::rename(dir / "run.save.db", dir / "moved.save.db");
  const Outcome moved = Sim({"--replay", (dir / "moved.jsonl").string()});
  ASSERT_EQ(moved.status, 0) << moved.err;
  EXPECT_NE(moved.out.find("World_1: coins 4"), std::string::npos) << moved.out;

  std::filesystem::remove(dir / "moved.save.db");
  const Outcome lost = Sim({"--replay", (dir / "moved.jsonl").string()});
  EXPECT_EQ(lost.status, 1);
  for (const char* looked : {"moved.save.db", "run.save.db"}) {
    EXPECT_NE(lost.err.find((dir / looked).string()), std::string::npos) << lost.err;
  }
}

// old.jsonl is itself taken; new.jsonl is free, but the place of its start save, new.save.db, is
// not. Either is enough to refuse.
TEST_F(ReplayCommand, RecordingOverAFileThatIsThereNeedsForce) {
  std::ofstream(dir / "old.jsonl") << "kept\n";
  std::ofstream(dir / "new.save.db") << "kept\n";
  const auto before = Files(dir.path());
  for (const char* record : {"old.jsonl", "new.jsonl"}) {
    const Outcome run = Play({"--record", (dir / record).string(), "--fresh"});
    EXPECT_EQ(run.status, 1) << record;
    EXPECT_NE(run.err.find("(--force writes over it)"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Files(dir.path()), before);
}

TEST_F(ReplayCommand, ARecordingNeverTakesThePlaceOfTheSave) {
  platform::WriteStoreCopy(kStartSave, dir / "city.db");
  platform::WriteStoreCopy(kStartSave, dir / "x.save.db");
  const auto before = Files(dir.path());
  // No city-events.jsonl exists in the folder, so the last pair must be refused for its name and
  // not because a file was found there.
  for (const auto& [record, save] : std::vector<std::pair<std::string, std::string>>{
           {"city.db", "city.db"},               // the recording itself
           {"x.jsonl", "x.save.db"},             // its start save's copy
           {"city-events.jsonl", "city.db"}}) {  // the save's event log
    const Outcome run =
        Play({"--record", (dir / record).string(), "--save", (dir / save).string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("would write over"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Files(dir.path()), before);
}

// No recording is made here: these combinations are to be turned down as wrong usage, with status
// 2. A lone --force is among them for both commands, as there is no replay or recording for it to
// act on.
TEST(ReplayOptions, TheRecordingDecidesWhatItPlaysOn) {
  for (const std::vector<std::string>& args : {
           std::vector<std::string>{"--replay", "x.jsonl", "--seconds", "5"},
           std::vector<std::string>{"--replay", "x.jsonl", "--save", "s.db"},
           std::vector<std::string>{"--force"},
       }) {
    const Outcome run = Sim(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_NE(run.err.find("--"), std::string::npos);
  }
  for (const std::vector<std::string>& args : {
           std::vector<std::string>{"--replay", "x.jsonl", "--seed", "5"},
           std::vector<std::string>{"--record", "a.jsonl", "--replay", "x.jsonl"},
           std::vector<std::string>{"--record", "a.jsonl", "--screenshot", "x.png"},
           std::vector<std::string>{"--force"},
       }) {
    EXPECT_EQ(Play(args).status, 2) << args[0];
  }
}

}  // namespace
