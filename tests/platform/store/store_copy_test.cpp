/*
 * Checks copying a store's entries to a file and back, and the hashes that identify stores and
 * table files. One fixed set of entries is the reference: it is written and read back, and
 * variants of it must hash differently. Files are made in a temporary folder that belongs to each
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/ClassWide.h"
#include "platform/resources/TableHashes.h"
#include "platform/store/StoreCopy.h"
#include "support/TempDir.h"

namespace {

// Binary mode keeps the bytes unchanged on every platform; a file that cannot be opened gives an
// empty string.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The set covers float, int and text. 1e-38f lies below the smallest normal float, about 1.18e-38,
// so a path that flushes such values to zero would lose it.
const platform::StoreEntries kEntries{{"currentCoins_World_1", 1234.5678f},
                                      {"m_iToolsLv_World_1", 7},
                                      {"SecenesType", std::string("World_2")},
                                      {"tiny", 1e-38f}};

class StoreCopy : public testing::Test {
 protected:
  // Runs after each test, so class-wide state does not carry over into the next one.
  ~StoreCopy() override { platform::ResetClassWideState(); }
  testing_support::TempDir dir;
};

TEST_F(StoreCopy, ReadsBackWhatWasWrittenWithTheSameHash) {
  platform::WriteStoreCopy(kEntries, dir / "copy.db");
  const platform::StoreEntries read = platform::ReadStoreCopy(dir / "copy.db");
  EXPECT_EQ(read, kEntries);
  EXPECT_EQ(platform::StoreHash(read), platform::StoreHash(kEntries));
}

TEST_F(StoreCopy, HashTellsEveryValueKindAndKeyApart) {
  const std::string hash = platform::StoreHash(kEntries);
  // Each variant with entries differs from the reference in one place. 1234.5678f and 1234.5679f
  // are neighbouring floats, about 0.00012 apart, so the hash must react to the last bit.
  for (const platform::StoreEntries& other : {
           platform::StoreEntries{},
           platform::StoreEntries{{"currentCoins_World_1", 1234.5679f},
                                  {"m_iToolsLv_World_1", 7},
                                  {"SecenesType", std::string("World_2")},
                                  {"tiny", 1e-38f}},
           // 7 kept as a float instead of an int
           platform::StoreEntries{{"currentCoins_World_1", 1234.5678f},
                                  {"m_iToolsLv_World_1", 7.0f},
                                  {"SecenesType", std::string("World_2")},
                                  {"tiny", 1e-38f}},
           platform::StoreEntries{{"currentCoins_World_1", 1234.5678f},
                                  {"m_iToolsLv_World_2", 7},
                                  {"SecenesType", std::string("World_2")},
                                  {"tiny", 1e-38f}},
       }) {
    EXPECT_NE(platform::StoreHash(other), hash);
  }
}

TEST_F(StoreCopy, ReadingADamagedSaveLeavesItExactlyAsItIs) {
  // The text starts like a SQLite header, but the sixteenth byte is 'x' where the format has a
  // zero byte, so the file resembles a database without being one.
  const auto file = dir.Write("damaged.db", std::string("SQLite format 3") + std::string(200, 'x'));
  const std::string before = Bytes(file);
  EXPECT_TRUE(platform::ReadStoreCopy(file).empty());
  EXPECT_EQ(Bytes(file), before);
  // Nothing set aside or made next to it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
  // A missing file is an error, unlike a damaged one, which reads as no entries.
  EXPECT_THROW(platform::ReadStoreCopy(dir / "missing.db"), std::runtime_error);
}

TEST_F(StoreCopy, TableHashesCoverTheTableFilesAndFollowTheirBytes) {
  std::filesystem::create_directories(dir / "ExcelData");
  dir.Write("ExcelData/A_Table.bytes", "one");
  dir.Write("ExcelData/B_Table.bytes", "two");
  // The marker file must not be counted: two hashes are expected from three files.
  dir.Write("ExcelData/.built", "");
  const auto hashes = platform::TableHashes(dir.path());
  ASSERT_EQ(hashes.size(), 2u);
  EXPECT_NE(hashes.at("A_Table.bytes"), hashes.at("B_Table.bytes"));
  // The new content has the same length, so a check based on file size would miss the change.
  dir.Write("ExcelData/B_Table.bytes", "twO");
  EXPECT_NE(platform::TableHashes(dir.path()).at("B_Table.bytes"), hashes.at("B_Table.bytes"));
  EXPECT_EQ(platform::TableHashes(dir.path()).at("A_Table.bytes"), hashes.at("A_Table.bytes"));
}

}  // namespace
