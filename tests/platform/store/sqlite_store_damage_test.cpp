/*
 * Checks what the store does with a save file it cannot fully use. Each test prepares a file
 * through raw bytes, plain SQL or a killed child process, opens the store on it, and then looks at
 * the files left in the folder, the logged errors, the store's notices and the values that can be
 * read. Damage to the file as a whole moves it aside unchanged and starts a new one, while a
 * single bad row costs only its key. Most tests close the store and open it again to show that the
 * outcome lasts. Expected file names depend on the fixture's clock standing still.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "SaveFolder.h"

namespace store_testing {
namespace {

namespace fs = std::filesystem;
using platform::StoredValue;

// The frozen clock's second, as the kept file's name shows it.
constexpr const char* kKeptSuffix = ".damaged-20260305-140709";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void Garbage(const fs::path& file) {
  std::string bytes;
  while (bytes.size() < 4096) bytes += "not a save file, just bytes\n";
  WriteBytes(file, bytes);
}

// A sound store holding a few values.
void Saved(const fs::path& file) {
  // The store is local, so it is closed by the time the function returns and callers can edit the
  // file's bytes.
  platform::SqliteStore store(file);
  store.Set("CurrentLv", std::int32_t{4});
  store.Set("percent", 0.5f);
  store.Set("SecenesType", std::string("World_2"));
  // The 400 values of 100 bytes take up 40,000 bytes, about ten pages of 4096. The cases that
  // overwrite a later page or free whole pages need a file of that size.
  for (int i = 0; i < 400; ++i) store.Set("filler_" + std::to_string(i), std::string(100, 'x'));
}

// One way to damage a save: make leaves the file in that state, and reason is text the logged
// error must contain.
struct DamageCase {
  const char* name;
  void (*make)(const fs::path& file);
  const char* reason;
};

const DamageCase kDamageCases[] = {
    {"GarbageBytes", Garbage, "not a SQLite database"},
    {"ForeignSchema",
     [](const fs::path& file) {
       // A sound SQLite file, but with a table that is not the store's. It is kept aside like a
       // broken one, so another program's data is not written into.
       RunSql(file,
              "CREATE TABLE scores (name TEXT, points INTEGER);"
              "INSERT INTO scores VALUES ('ann', 3);");
     },
     "holds table \"scores\""},
    {"OurTableWithAnotherLayout",
     [](const fs::path& file) {
       // The table has the right name but no kind column, so the name alone must not be enough to
       // accept it.
       RunSql(file,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
              "INSERT INTO prefs VALUES ('CurrentLv', 4);");
     },
     "table \"prefs\" has another layout"},
    {"OurTablePlusAnother",
     [](const fs::path& file) {
       // The store's own table is intact here; the extra index alone is enough to have the file
       // set aside.
       Saved(file);
       RunSql(file, "CREATE INDEX by_kind ON prefs (kind)");
     },
     "holds index \"by_kind\""},
    {"SchemaOfAFutureFormat",
     [](const fs::path& file) {
       Saved(file);
       std::string bytes = ReadBytes(file);
       // The field is four bytes, big-endian, at offsets 44 to 47, so changing the last byte turns
       // the whole number into 9.
       bytes[47] = 9;  // the schema format number, 1 to 4 today
       WriteBytes(file, bytes);
     },
     "unsupported file format"},
    {"BrokenFreelist",
     [](const fs::path& file) {
       Saved(file);
       // Removes filler_1, filler_10 to 19 and filler_100 to 199, 111 rows in all. They are
       // neighbours in key order and hold over 11,000 bytes, so whole pages come free and the file
       // has a freelist to break.
       RunSql(file, "DELETE FROM prefs WHERE key LIKE 'filler_1%'");
       std::string bytes = ReadBytes(file);
       // The explicit length is needed because the text begins with zero bytes, which would
       // otherwise end it at once. Page 9999 lies far beyond the end of the file.
       bytes.replace(32, 4, std::string("\0\0\x27\x0f", 4));  // first free page: 9999
       WriteBytes(file, bytes);
     },
     "failed the integrity check"},
    {"OverwrittenPage",
     [](const fs::path& file) {
       Saved(file);
       std::string bytes = ReadBytes(file);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Overwrites bytes 8192 to 12287, the third page. The header on the first page stays
       // intact, so the file still looks like a database from its start.
       bytes.replace(2 * 4096, 4096, std::string(4096, '\xa5'));
       WriteBytes(file, bytes);
     },
     ""},
};

class SqliteStoreDamage : public SaveFolder, public testing::WithParamInterface<DamageCase> {};

TEST_P(SqliteStoreDamage, KeepsTheFileAsIsUnderANewNameAndStartsEmpty) {
  GetParam().make(file);
  // Has to be read before the store opens, because opening moves the file away.
  const std::string damaged = ReadBytes(file);
  const fs::path kept = file.string() + kKeptSuffix;

  auto store = Open();
  EXPECT_FALSE(store->HasKey("CurrentLv"));
  EXPECT_FALSE(store->HasKey("percent"));
  ASSERT_TRUE(fs::exists(kept));
  EXPECT_EQ(ReadBytes(kept), damaged);
  // Stops the test here if the count is wrong, since the next line reads the first element.
  ASSERT_EQ(Errors().size(), 1u);
  const std::string error = Errors()[0];
  EXPECT_TRUE(Contains(error, "\"" + file.string() + "\"")) << error;
  EXPECT_TRUE(Contains(error, "\"" + kept.string() + "\"")) << error;
  EXPECT_TRUE(Contains(error, GetParam().reason)) << error;
  ASSERT_EQ(store->notices().size(), 1u);
  EXPECT_TRUE(Contains(store->notices()[0], kept.string())) << store->notices()[0];

  store->Set("CurrentLv", std::int32_t{2});
  // Closes the store, so the next one has to read the value from disk.
  store.reset();
  EXPECT_EQ(Open()->Get("CurrentLv"), StoredValue{std::int32_t{2}});
  // Errors accumulate over the test, so a count still at one means that opening the new file
  // logged nothing further.
  EXPECT_EQ(Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreDamage, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A row the store cannot read costs its key alone.
struct BadRowCase {
  const char* name;
  const char* sql;
  const char* key;
  const char* problem;
};

// A float row holding the REAL 0.5 is malformed, as floats are kept in another form; the log test
// below writes one as an integer. 4294967296 is 2 to the power 32 and its low 32 bits are all
// zero, so cutting it to an int would pass it off as a plain 0.
const BadRowCase kBadRows[] = {
    {"RealWhereAFloatIsKept", "UPDATE prefs SET value = 0.5 WHERE key = 'percent'", "percent",
     "a malformed float value"},
    {"TextWhereAFloatIsKept", "UPDATE prefs SET value = 'half' WHERE key = 'percent'", "percent",
     "a malformed float value"},
    {"TextWhereAnIntIsKept", "UPDATE prefs SET value = 'four' WHERE key = 'CurrentLv'", "CurrentLv",
     "a malformed int value"},
    {"NullWhereAnIntIsKept", "UPDATE prefs SET value = NULL WHERE key = 'CurrentLv'", "CurrentLv",
     "a malformed int value"},
    {"IntBeyond32Bits", "UPDATE prefs SET value = 4294967296 WHERE key = 'CurrentLv'", "CurrentLv",
     "a malformed int value"},
    {"UnknownKind", "UPDATE prefs SET kind = 'double' WHERE key = 'percent'", "percent",
     "a value of unknown kind \"double\""},
};

class SqliteStoreBadRow : public SaveFolder, public testing::WithParamInterface<BadRowCase> {};

TEST_P(SqliteStoreBadRow, KeepsEveryOtherKeyAndReadsTheBadOneAsAbsent) {
  Saved(file);
  RunSql(file, GetParam().sql);

  auto store = Open();
  EXPECT_FALSE(store->HasKey(GetParam().key));
  EXPECT_EQ(store->Get("SecenesType"), StoredValue{std::string("World_2")});
  EXPECT_TRUE(store->HasKey("filler_399"));
  // Picks whichever of the two named values this case left alone, to show that its neighbour
  // survived.
  const std::string other = std::string(GetParam().key) == "percent" ? "CurrentLv" : "percent";
  EXPECT_TRUE(store->HasKey(other));
  // A bad row must not send the whole file aside, so no kept copy may appear in the folder.
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_FALSE(Contains(entry.path().filename().string(), ".damaged-")) << entry.path();
  }
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Contains(Errors()[0], "key \"" + std::string(GetParam().key) + "\" holds " +
                                        GetParam().problem + "; it reads as absent"))
      << Errors()[0];
  ASSERT_EQ(store->notices().size(), 1u);
  EXPECT_TRUE(Contains(store->notices()[0], GetParam().key)) << store->notices()[0];

  // The game's next write of the key mends the row.
  store->Set(GetParam().key, std::int32_t{3});
  store.reset();
  const auto reopened = Open();
  // The key reads back as an int even where the row held a float or an unknown kind, so the write
  // replaced the kind along with the value. The empty notices show that the row on disk is sound
  // again.
  EXPECT_EQ(reopened->Get(GetParam().key), StoredValue{std::int32_t{3}});
  EXPECT_TRUE(reopened->notices().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, SqliteStoreBadRow, testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.name); });

class SqliteStoreDamageTest : public SaveFolder {};

// A header from a later SQLite lets the file be read but not written: it goes
// aside and what it holds goes on in a new file, instead of every commit failing.
TEST_F(SqliteStoreDamageTest, AFileThatCanBeReadButNotWrittenGoesOnInANewOne) {
  Saved(file);
  std::string bytes = ReadBytes(file);
  // Only the write version changes. The read version in the next byte stays as it was, which is
  // why the values can still be read.
  bytes[18] = 3;  // the write version: 1 legacy, 2 WAL, more is read-only
  WriteBytes(file, bytes);

  auto store = Open();
  EXPECT_EQ(store->Get("CurrentLv"), StoredValue{std::int32_t{4}});
  // The kept file still has the altered header byte, so its contents were carried over without
  // touching the original.
  EXPECT_EQ(ReadBytes(file.string() + kKeptSuffix), bytes);
  ASSERT_EQ(store->notices().size(), 1u);
  EXPECT_TRUE(Contains(store->notices()[0], "could not be written to")) << store->notices()[0];
  store->Set("percent", 0.75f);
  store.reset();

  const auto reopened = Open();
  EXPECT_EQ(reopened->Get("CurrentLv"), StoredValue{std::int32_t{4}});
  EXPECT_EQ(reopened->Get("percent"), StoredValue{0.75f});
  EXPECT_TRUE(reopened->notices().empty());
  // The one error comes from the first opening; the second finds an ordinary file.
  EXPECT_EQ(Errors().size(), 1u);
}

// The endings follow the kept name, as in .damaged-20260305-140709-wal. SQLite looks for a log
// under the database's full name plus -wal, so the set still belongs together after the move.
TEST_F(SqliteStoreDamageTest, LogAndIndexGoAsideWithTheFile) {
  const std::string suffixes[] = {"", "-wal", "-shm"};
  for (const auto& suffix : suffixes) WriteBytes(file.string() + suffix, "damaged" + suffix);

  Open();

  for (const auto& suffix : suffixes) {
    EXPECT_EQ(ReadBytes(file.string() + kKeptSuffix + suffix), "damaged" + suffix) << suffix;
  }
}

// The clock stands still, so both files ask for the same kept name. The second gets -2 added and
// does not replace the first.
TEST_F(SqliteStoreDamageTest, SecondDamageInTheSameSecondKeepsBoth) {
  WriteBytes(file, "first damaged file");
  Open();
  WriteBytes(file, "second damaged file");
  Open();

  EXPECT_EQ(ReadBytes(file.string() + kKeptSuffix), "first damaged file");
  EXPECT_EQ(ReadBytes(file.string() + kKeptSuffix + "-2"), "second damaged file");
  EXPECT_EQ(Errors().size(), 2u);
}

// What a crash right after creating the file leaves: an empty store, no damage.
TEST_F(SqliteStoreDamageTest, EmptyFileIsAFreshStore) {
  WriteBytes(file, "");
  // The unnamed store is destroyed at the end of the statement, so the next line reads what
  // reached the disk.
  Open()->Set("CurrentLv", std::int32_t{3});
  EXPECT_EQ(Open()->Get("CurrentLv"), StoredValue{std::int32_t{3}});
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(fs::exists(file.string() + kKeptSuffix));
}

// Damage found while the last commits are still only in the log: the log is
// kept as it was, not folded into the file or removed.
TEST_F(SqliteStoreDamageTest, DamageInTheLogKeepsTheLog) {
  {
    // Closing the last connection normally makes SQLite fold the log into the file and delete it.
    // Killing a separate process skips that and leaves the commits in the log.
    ChildProcess writer([this](ChildProcess& self) -> int {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      const std::string sql =
          "PRAGMA journal_mode=WAL;"
          "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
          "WITHOUT ROWID;"
          "INSERT INTO prefs VALUES ('percent', 'float', 1);"
          "CREATE TABLE scores (name TEXT);";
      if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return 1;
      // Tells the parent that the commits are done, so it does not kill too early. If the SQL
      // fails, the child exits without a report and the parent's check on NextReport fails.
      self.Report(1);
      ChildProcess::WaitToBeKilled();
    });
    ASSERT_EQ(writer.NextReport(), 1);
    ASSERT_TRUE(writer.Kill());
  }
  const std::string damaged = ReadBytes(file);
  const std::string log = ReadBytes(file.string() + "-wal");
  // Makes sure there is a log to lose; without one the comparison below would prove nothing.
  ASSERT_FALSE(log.empty());

  Open();

  EXPECT_EQ(ReadBytes(file.string() + kKeptSuffix), damaged);
  EXPECT_EQ(ReadBytes(file.string() + kKeptSuffix + "-wal"), log);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Contains(Errors()[0], "holds table \"scores\"")) << Errors()[0];
}

// SQLite would delete the log beside an empty file; it may hold the saves.
TEST_F(SqliteStoreDamageTest, EmptyFileBesideALogIsDamaged) {
  // An empty file alone counts as a fresh store, as tested above. The log beside it is what turns
  // this into damage.
  WriteBytes(file, "");
  WriteBytes(file.string() + "-wal", "a log");

  Open();

  EXPECT_EQ(ReadBytes(file.string() + kKeptSuffix + "-wal"), "a log");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Contains(Errors()[0], "empty, beside a write-ahead log")) << Errors()[0];
}

}  // namespace
}  // namespace store_testing
