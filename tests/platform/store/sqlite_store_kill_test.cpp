/*
 * Kills a writing process at chosen moments and checks what a reopened store holds. A child
 * process opens the fixture's file, writes, and reports its progress to the parent. The parent
 * waits for a report before it kills the child, then opens the same file itself. The order of
 * write, commit and report in the child fixes what the parent may expect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "SaveFolder.h"

namespace store_testing {
namespace {

namespace fs = std::filesystem;
using platform::SqliteStore;
using platform::StoredValue;

constexpr int kCommitted = 1000;

std::string Key(int i) {
  return "key_" + std::to_string(i);
}

// A process that commits kCommitted values of each kind, then writes more
// without committing, and is killed.
class SqliteStoreKill : public SaveFolder {
 protected:
  void RunKilledWriter() {
    ChildProcess child([this](ChildProcess& self) -> int {
      SqliteStore store(file);
      for (int i = 0; i < kCommitted; ++i) {
        store.Set(Key(i) + "_int", std::int32_t{i});
        // The quarter is exact in binary for this whole range, up to 999.25, so the later
        // comparison can demand equality.
        store.Set(Key(i) + "_float", static_cast<float>(i) + 0.25f);
        store.Set(Key(i) + "_text", "Straße " + std::to_string(i));
      }
      store.Commit();
      // One write adds a key and the other overwrites a committed 0 with -1, so a leaked write
      // shows up either as an extra key or as a wrong value.
      store.Set("uncommitted", std::int32_t{1});
      store.Set(Key(0) + "_int", std::int32_t{-1});
      self.Report(1);
      // Returning instead would destroy the store, and its destructor commits the pending writes.
      ChildProcess::WaitToBeKilled();
    });
    ASSERT_EQ(child.NextReport(), 1);
    ASSERT_TRUE(child.Kill());
    // The killed process left its log behind: reopening has to recover from it.
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
  }
};

TEST_F(SqliteStoreKill, EveryCommittedValueSurvives) {
  RunKilledWriter();

  auto store = Open();
  for (int i = 0; i < kCommitted; ++i) {
    ASSERT_EQ(store->Get(Key(i) + "_int"), StoredValue{std::int32_t{i}}) << i;
    ASSERT_EQ(store->Get(Key(i) + "_float"), StoredValue{static_cast<float>(i) + 0.25f}) << i;
    ASSERT_EQ(store->Get(Key(i) + "_text"), StoredValue{"Straße " + std::to_string(i)}) << i;
  }
}

TEST_F(SqliteStoreKill, UncommittedWritesAreSimplyAbsent) {
  RunKilledWriter();

  auto store = Open();
  EXPECT_FALSE(store->HasKey("uncommitted"));
  EXPECT_EQ(store->Get(Key(0) + "_int"), StoredValue{std::int32_t{0}});
  // The message is evaluated only when the check fails, so indexing the first error needs a
  // non-empty list only then.
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
  EXPECT_FALSE(fs::exists(file.string() + ".damaged-20260305-140709"));
}

// Killed at whatever point of whichever commit: every commit reported done is
// there, and the file holds whole commits only.
TEST_F(SqliteStoreKill, KilledWhileCommittingKeepsWholeCommits) {
  int reported = 0;
  {
    ChildProcess child([this](ChildProcess& self) -> int {
      SqliteStore store(file);
      for (std::int32_t round = 1;; ++round) {
        store.Set("round", round);
        // Both keys belong to one commit: if the file says round 57, then round_1 to round_57 must
        // exist and round_58 must not.
        store.Set("round_" + std::to_string(round), round);
        store.Commit();
        // Reporting after the commit means a reported number is a finished commit.
        self.Report(round);
      }
      return 0;
    });
    while (reported >= 0 && reported < 300) reported = child.NextReport().value_or(-1);
    ASSERT_GT(reported, 0) << "the writer died on its own";
    // Reports sent before the kill can still be unread, so they are drained afterwards to get the
    // last one.
    ASSERT_TRUE(child.Kill());
    while (const auto next = child.NextReport()) reported = *next;
  }

  auto store = Open();
  const auto last = store->Get("round");
  ASSERT_TRUE(last && std::holds_alternative<std::int32_t>(*last));
  const std::int32_t round = std::get<std::int32_t>(*last);
  // The kill can fall between a commit and its report, so the file may be ahead of the last report
  // but not behind it.
  EXPECT_GE(round, reported);
  for (std::int32_t i = 1; i <= round; ++i) {
    ASSERT_TRUE(store->HasKey("round_" + std::to_string(i))) << i;
  }
  EXPECT_FALSE(store->HasKey("round_" + std::to_string(round + 1)));
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace store_testing
