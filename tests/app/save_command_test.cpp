/*
 * Drives the save command's export, show, import and undo in process and checks the exit status,
 * both output streams and the store files themselves. Two stores are written to a temporary folder
 * before each test: desktop, the source of the codes, and other, the target of the imports. A code
 * travels from an export, as text or through a file, into show or import, and the target store is
 * then read back. Undo needs an import before it, and a refused import must leave no trace on
 * disk.
 */
#include "SaveCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/FileImportBackup.h"
#include "platform/store/SaveCode.h"
#include "platform/store/StoreCopy.h"
#include "support/Fresh.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::StoreEntries;
using testing::HasSubstr;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Returns the status instead of asserting it, because the refusal tests expect 1, and keeps the
// streams apart so they can require that nothing reached out.
Outcome Save(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunSaveCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// Binary mode keeps every byte as stored. Comparing raw bytes is stricter than comparing entries:
// it also catches a rewrite that ends with equal values.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Eight entries, hence "values: 8" in the show test. World_3's -4 coins are shown as 0, yet a
// round trip must carry -4 through unchanged.
const StoreEntries kDesktop = {{"CurrentLv", std::int32_t{27}},
                               {"SecenesType", std::string("World_3")},
                               {"currentCoins_World_1", 1.5e7f},
                               {"currentCoins_World_2", 250.0f},
                               {"currentCoins_World_3", -4.0f},
                               {"percent", 0.25f},
                               {"OfflineRewardDataTime", std::string("2027-01-01 09:30:00")},
                               {"IsAudioOnOff", std::string("off")}};

class SaveCommandTest : public testing_support::Fresh {
 protected:
  // Must stay declared before the two paths, since members are initialised in declaration order
  // and both paths are built from dir.
  testing_support::TempDir dir;
  fs::path desktop = dir / "desktop.db";
  fs::path other = dir / "other.db";

  SaveCommandTest() {
    platform::WriteStoreCopy(kDesktop, desktop);
    platform::WriteStoreCopy({{"CurrentLv", std::int32_t{2}}}, other);
  }

  // Uses EXPECT because gtest's fatal assertions cannot be used in a function that returns a
  // value; after a failure the caller still gets whatever was printed.
  std::string Export() {
    const Outcome exported = Save({"export", "--save", desktop.string()});
    EXPECT_EQ(exported.status, 0) << exported.err;
    return exported.out;
  }
};

TEST_F(SaveCommandTest, RoundTripThroughAFileEndsWithTheSameValues) {
  const fs::path code = dir / "code.txt";
  const std::string before = Bytes(desktop);
  ASSERT_EQ(Save({"export", "--save", desktop.string(), "-o", code.string()}).status, 0);
  EXPECT_EQ(Bytes(desktop), before);  // exporting only reads
  // import takes its code either as a file path, as here, or as the text itself, as in the undo
  // test.
  const Outcome imported = Save({"import", code.string(), "--save", other.string()});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // The target held only level 2 before, so equality with all eight entries shows that the import
  // wrote the whole set.
  EXPECT_EQ(platform::ReadStoreCopy(other), kDesktop);
  EXPECT_THAT(imported.out, HasSubstr("player level: 27"));
}

TEST_F(SaveCommandTest, ShowsWhatACodeHoldsAsTheGameReadsIt) {
  const Outcome shown = Save({"show", Export()});
  ASSERT_EQ(shown.status, 0) << shown.err;
  for (const char* line :
       {"last left: 2027-01-01 09:30:00\n", "current world: World_3\n", "player level: 27\n",
        "worlds open: 3 of 4\n", "World_1: coins 15,000,000 ", "World_2: coins 250 \"250.00K\"\n",
        "World_3: coins 0 ", "values: 8\n"}) {
    EXPECT_THAT(shown.out, HasSubstr(line));
  }
  const Outcome json = Save({"show", Export(), "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_THAT(json.out, HasSubstr("\"worldsOpen\": 3"));
  EXPECT_THAT(json.out, HasSubstr("\"coins\": 250.0"));
}

TEST_F(SaveCommandTest, UndoPutsBackTheSaveFromBeforeTheImportOnce) {
  const StoreEntries before = platform::ReadStoreCopy(other);
  ASSERT_EQ(Save({"import", Export(), "--save", other.string()}).status, 0);
  ASSERT_EQ(Save({"undo", "--save", other.string()}).status, 0);
  EXPECT_EQ(platform::ReadStoreCopy(other), before);
  // The first undo used up the kept save, so a second one has nothing to put back: it fails and
  // leaves the store alone.
  const Outcome again = Save({"undo", "--save", other.string()});
  EXPECT_EQ(again.status, 1);
  EXPECT_THAT(again.err, HasSubstr("no save kept from before an import"));
  EXPECT_EQ(platform::ReadStoreCopy(other), before);
}

TEST_F(SaveCommandTest, ARefusedCodeLeavesTheSaveByteForByte) {
  const std::string code = Export();
  std::string changed = code;
  // Picks a character that differs from the one already there; writing a fixed 'x' would change
  // nothing if the code had an 'x' at that place.
  changed[40] = changed[40] == 'x' ? 'y' : 'x';
  const fs::path huge = dir.Write("huge.txt", std::string(platform::kMaxSaveCodeLength + 10, 'A'));
  struct Case {
    const char* name;
    std::string argument;
    const char* message;
  } cases[] = {
      {"cut", code.substr(0, code.size() / 3), "cut short"},
      {"changed", changed, "checksum does not match"},
      {"foreign", "hello there", "not a citysweep save code"},
      {"newer", "citysweep-save-9.AAAA.00000000", "newer version"},
      {"huge file", huge.string(), "more than any save code"},
  };
  const std::string before = Bytes(other);
  for (const Case& c : cases) {
    const Outcome refused = Save({"import", c.argument, "--save", other.string()});
    EXPECT_EQ(refused.status, 1) << c.name;
    EXPECT_THAT(refused.err, HasSubstr(c.message)) << c.name;
    EXPECT_EQ(refused.out, "") << c.name;
    EXPECT_EQ(Bytes(other), before) << c.name;
    // The refusal has to come before the backup is made, or a later undo would find a save kept
    // from an import that never happened.
    EXPECT_FALSE(fs::exists(platform::ImportBackupPath(other))) << c.name;
    EXPECT_FALSE(fs::exists(other.string() + "-wal")) << c.name;
  }
}

}  // namespace
