/*
 * Checks what a store keeps when its file is closed and opened again: values with their kind and
 * exact bits, keys, and whether a commit touches the file at all. A typical test writes through
 * one store and reads through a second one on the same file, so it sees the file and not the first
 * store's memory. Commits come from direct calls, from the destructor, and from frame ends and
 * pauses while PlayerPrefs holds the store. A watcher tells whether a commit wrote, and plain SQL
 * plays the part of another program.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>

#include "SaveFolder.h"
#include "platform/store/CommitBatch.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"

namespace store_testing {
namespace {

using platform::PlayerPrefs;
using platform::StoredValue;

// Comparing bits makes a NaN equal to itself and tells -0 from 0; == on floats does neither.
std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

// Equal kind and content, floats bit for bit.
testing::AssertionResult Identical(const std::optional<StoredValue>& actual,
                                   const StoredValue& expected) {
  if (!actual) return testing::AssertionFailure() << "absent";
  // The kind is settled first: an int 0 and a float 0 differ here, and std::get below would throw
  // if the kinds were not the same.
  if (actual->index() != expected.index()) {
    return testing::AssertionFailure()
           << "kind " << actual->index() << " instead of " << expected.index();
  }
  if (const float* x = std::get_if<float>(&*actual)) {
    if (Bits(*x) == Bits(std::get<float>(expected))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hex << "bits 0x" << Bits(*x) << " instead of 0x"
                                       << Bits(std::get<float>(expected));
  }
  if (*actual == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "another value";
}

struct RoundTripCase {
  // Ends up in the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  StoredValue value;
};

class SqliteStoreTest : public SaveFolder {};

class SqliteStoreRoundTrip : public SaveFolder,
                             public testing::WithParamInterface<RoundTripCase> {};

TEST_P(SqliteStoreRoundTrip, ReopenedFileGivesTheSameValue) {
  const StoredValue& value = GetParam().value;
  {
    auto store = Open();
    store->Set("key", value);
    // Reading before the commit checks the pending value by itself, so a failure after reopening
    // points to the way through the file.
    EXPECT_TRUE(Identical(store->Get("key"), value)) << "before commit";
    store->Commit();
  }
  EXPECT_TRUE(Identical(Open()->Get("key"), value));
  EXPECT_TRUE(Errors().empty());
}

// Many of these lie where a conversion would lose something: the ends of the int range, the sign
// of zero, the smallest subnormal, and a NaN whose low bits 0x1234 no float comparison can see.
// The text with a NUL is given its length 3, because a string made from the literal alone would
// stop after "a".
INSTANTIATE_TEST_SUITE_P(
    Values, SqliteStoreRoundTrip,
    testing::Values(
        RoundTripCase{"IntZero", std::int32_t{0}}, RoundTripCase{"IntMinusOne", std::int32_t{-1}},
        RoundTripCase{"IntMin", std::numeric_limits<std::int32_t>::min()},
        RoundTripCase{"IntMax", std::numeric_limits<std::int32_t>::max()},
        RoundTripCase{"FloatTenth", 0.1f}, RoundTripCase{"FloatNegativeZero", -0.0f},
        RoundTripCase{"FloatSmallestSubnormal", std::numeric_limits<float>::denorm_min()},
        RoundTripCase{"FloatLargest", std::numeric_limits<float>::max()},
        RoundTripCase{"FloatMinusInfinity", -std::numeric_limits<float>::infinity()},
        RoundTripCase{"FloatNaNWithPayload", std::bit_cast<float>(std::uint32_t{0xffc0'1234})},
        RoundTripCase{"TextEmpty", std::string()},
        RoundTripCase{"TextDateTime", std::string("2024-03-05 14:07:09")},
        RoundTripCase{"TextUtf8", std::string("Straße — 東京 🚮")},
        RoundTripCase{"TextWithNul", std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, KeysAreTextOfAnyBytes) {
  const std::string keys[] = {"currentCoins_World_3", "", "ключ", std::string("k\0ey", 4)};
  {
    auto store = Open();
    // Each key holds its own index, so two keys taken for one would show up as a wrong number.
    for (int i = 0; i < 4; ++i) store->Set(keys[i], std::int32_t{i});
  }
  auto store = Open();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Identical(store->Get(keys[i]), std::int32_t{i})) << i;
  // Had the key "k\0ey" been cut at its NUL, it would be found here as "k".
  EXPECT_FALSE(store->HasKey("k"));
}

TEST_F(SqliteStoreTest, ValueWrittenAsAnotherKindReplacesTheOldOne) {
  {
    auto store = Open();
    store->Set("IsAudioOnOff", std::int32_t{1});
    // This commit puts the int into the file, so the text must replace a saved row and not just a
    // pending write.
    store->Commit();
    store->Set("IsAudioOnOff", std::string("off"));
  }
  EXPECT_TRUE(Identical(Open()->Get("IsAudioOnOff"), std::string("off")));
}

// The kind a value was written as is what the file keeps: read as another
// kind it gives the default, in this process and the next.
TEST_F(SqliteStoreTest, ReadAsAnotherKindGivesTheDefaultAfterReopen) {
  PlayerPrefs::Use(Open());
  PlayerPrefs::SetInt("CurrentLv", 7);
  PlayerPrefs::SetFloat("percent", 0.25f);
  PlayerPrefs::SetString("SecenesType", "World_2");
  // Dropping the first store commits it. Passing Open() straight to Use would open the file while
  // the old store was still alive, before its values were written.
  PlayerPrefs::Use(std::make_unique<platform::MemoryStore>());
  PlayerPrefs::Use(Open());

  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLv", 1), 7);
  // The default lies apart from the stored 7, so an int converted to 7.0 would fail here.
  EXPECT_EQ(PlayerPrefs::GetFloat("CurrentLv", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("CurrentLv", "none"), "none");

  EXPECT_EQ(PlayerPrefs::GetFloat("percent", -1.0f), 0.25f);
  // Cutting 0.25 down to an int would give 0, which the default 1 tells apart.
  EXPECT_EQ(PlayerPrefs::GetInt("percent", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("percent", "none"), "none");

  EXPECT_EQ(PlayerPrefs::GetString("SecenesType", "World_1"), "World_2");
  EXPECT_EQ(PlayerPrefs::GetInt("SecenesType", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("SecenesType", -1.0f), -1.0f);
}

// Frames share a commit: the first frame to end once the batch interval has
// passed commits what the frames before it wrote, and another process opening
// the file then sees it; a pause commits at once.
TEST_F(SqliteStoreTest, FramesCommitInBatchesAndAPauseAtOnce) {
  PlayerPrefs::Use(Open());
  PlayerPrefs::SetFloat("currentCoins_World_1", 1500.0f);
  PlayerPrefs::SetInt("m_iToolsLv_World_1", 3);
  // The interval passes in real time, so the test has to sleep; the single frame after it is then
  // the one that commits.
  std::this_thread::sleep_for(std::chrono::duration<double>(platform::CommitBatch::kInterval));
  Run(1);
  {
    // The first store is still open in PlayerPrefs, so these values can only have come through the
    // file.
    auto other = Open();
    EXPECT_TRUE(Identical(other->Get("currentCoins_World_1"), 1500.0f));
    EXPECT_TRUE(Identical(other->Get("m_iToolsLv_World_1"), std::int32_t{3}));
  }

  // The commit just made starts a new interval. The test relies on reaching the end of this frame
  // before that interval is over.
  PlayerPrefs::SetInt("m_iToolsLv_World_1", 4);
  Run(1);
  EXPECT_TRUE(Identical(Open()->Get("m_iToolsLv_World_1"), std::int32_t{3}))
      << "a frame within the interval leaves its write pending";
  scene->ApplicationPause(true);
  EXPECT_TRUE(Identical(Open()->Get("m_iToolsLv_World_1"), std::int32_t{4}));
}

TEST_F(SqliteStoreTest, WritesNothingWhenNothingChanged) {
  auto store = Open();
  store->Set("CurrentLv", std::int32_t{2});
  store->Set("percent", 0.5f);
  // A NaN is unequal to itself under ==, so a store comparing that way would write it again on
  // every commit.
  store->Set("nan", std::bit_cast<float>(std::uint32_t{0x7fc0'0001}));
  store->Commit();
  // The watcher starts after the first commit, so that one is not counted.
  CommitWatcher watcher(file);

  store->Commit();
  EXPECT_FALSE(watcher.SawCommit()) << "commit with no writes";

  store->Set("CurrentLv", std::int32_t{2});
  store->Set("percent", 0.5f);
  store->Set("nan", std::bit_cast<float>(std::uint32_t{0x7fc0'0001}));
  store->Commit();
  EXPECT_FALSE(watcher.SawCommit()) << "the same values again";

  // A real change at the end proves the watcher can see a commit, which gives the two negative
  // checks their meaning.
  store->Set("CurrentLv", std::int32_t{3});
  store->Commit();
  EXPECT_TRUE(watcher.SawCommit()) << "a changed value";
}

// Another program's change to a key the store did not touch since stays.
TEST_F(SqliteStoreTest, CommitWritesOnlyTheChangedKeys) {
  auto store = Open();
  store->Set("CurrentLv", std::int32_t{2});
  store->Set("percent", 0.5f);
  store->Commit();
  // The store still holds 2 in memory. If its next commit wrote all its keys, that 2 would
  // overwrite the 99.
  RunSql(file, "UPDATE prefs SET value = 99 WHERE key = 'CurrentLv'");

  store->Set("percent", 0.75f);
  store->Commit();

  auto reopened = Open();
  EXPECT_TRUE(Identical(reopened->Get("CurrentLv"), std::int32_t{99}));
  EXPECT_TRUE(Identical(reopened->Get("percent"), 0.75f));
}

// -0 equals 0 as a float but not as bits: writing it is a change.
TEST_F(SqliteStoreTest, NegativeZeroOverZeroIsWritten) {
  {
    auto store = Open();
    store->Set("MinuteReward_World_1", 0.0f);
    // Committing the 0 first means the -0 is measured against a saved value; a comparison with ==
    // would find no change and leave 0 in the file.
    store->Commit();
    store->Set("MinuteReward_World_1", -0.0f);
  }
  EXPECT_TRUE(Identical(Open()->Get("MinuteReward_World_1"), -0.0f));
}

// A text written over a text is a change for the next commit only when it
// differs; over another kind it replaces that kind.
TEST_F(SqliteStoreTest, TextWrittenOverATextIsWrittenWhenItChanges) {
  auto store = Open();
  store->SetString("OfflineRewardDataTime", "2026-06-01 10:00:00");
  store->Set("CurrentLv", std::int32_t{2});
  store->Commit();
  CommitWatcher watcher(file);

  store->SetString("OfflineRewardDataTime", "2026-06-01 10:00:00");
  store->Commit();
  EXPECT_FALSE(watcher.SawCommit()) << "the same text again";

  store->SetString("OfflineRewardDataTime", "2026-06-01 10:00:01");
  // This key held the int 2 until now, so one commit carries both a changed text and a change of
  // kind.
  store->SetString("CurrentLv", "World_2");
  store->Commit();
  EXPECT_TRUE(watcher.SawCommit());
  auto reopened = Open();
  EXPECT_TRUE(
      Identical(reopened->Get("OfflineRewardDataTime"), std::string("2026-06-01 10:00:01")));
  EXPECT_TRUE(Identical(reopened->Get("CurrentLv"), std::string("World_2")));
}

TEST_F(SqliteStoreTest, DestructionCommits) {
  // The temporary store lives only until the end of this statement, and nothing but its destructor
  // can commit the 12.
  Open()->Set("Event_PopAdCount", std::int32_t{12});
  EXPECT_TRUE(Identical(Open()->Get("Event_PopAdCount"), std::int32_t{12}));
}

// While another program holds the write lock a commit fails: one error line,
// the writes stay pending and go out with the next commit that can.
TEST_F(SqliteStoreTest, FailedCommitKeepsTheWritesForTheNext) {
  auto store = Open();
  store->Set("CurrentLv", std::int32_t{1});
  store->Commit();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, while a plain BEGIN would wait for the first write and
  // leave the store free to commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->Set("CurrentLv", std::int32_t{5});
  store->Commit();
  store->Set("percent", 0.75f);
  // This is the second failure in a row, yet only one error line is expected below.
  store->Commit();
  // The lock must be gone before the last commit, or that one would fail too.
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find(file.string()), std::string::npos) << Errors()[0];
  store->Commit();
  // The first store is still alive, so what is read here was written by the Commit above and not
  // by a destructor.
  auto reopened = Open();
  EXPECT_TRUE(Identical(reopened->Get("CurrentLv"), std::int32_t{5}));
  EXPECT_TRUE(Identical(reopened->Get("percent"), 0.75f));
}

}  // namespace
}  // namespace store_testing
