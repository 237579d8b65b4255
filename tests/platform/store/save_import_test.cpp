/*
 * Tests replacing a whole save and taking that back. ImportSave keeps the store's entries in a
 * backup and puts the new ones in their place; UndoImport restores the backup and uses it up. Save
 * and backup are real files here, and reopening the store shows what reached the file and not just
 * memory. The last test forks a child and kills it around an import to check that the replacement
 * is all or nothing.
 */
#include "platform/store/SaveImport.h"

#include "platform/store/FileImportBackup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "SaveFolder.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/StoreCopy.h"

namespace store_testing {
namespace {

namespace fs = std::filesystem;
using platform::ImportBackupPath;
using platform::ImportSave;
using platform::SqliteStore;
using platform::StoreEntries;
using platform::UndoImport;

// "only before" is missing from the imported set and currentCoins_World_2 from this one, so
// merging instead of replacing shows up in both directions.
const StoreEntries kBefore = {{"CurrentLv", std::int32_t{3}},
                              {"currentCoins_World_1", 50.0f},
                              {"only before", std::string("gone after")}};
const StoreEntries kImported = {{"CurrentLv", std::int32_t{20}},
                                {"currentCoins_World_1", 9e6f},
                                {"currentCoins_World_2", 7.0f}};

class SaveImportTest : public SaveFolder {
 protected:
  // The base class has set file by now, and backupFile must stay declared before backup, which is
  // built from it.
  fs::path backupFile = ImportBackupPath(file);
  platform::FileImportBackup backup{backupFile};

  void WriteBefore() {
    auto store = Open();
    for (const auto& [key, value] : kBefore) store->Set(key, value);
    store->Commit();
  }
};

TEST_F(SaveImportTest, ReplacesEveryValueAndUndoPutsTheOldOnesBackOnce) {
  WriteBefore();
  {
    auto store = Open();
    ImportSave(*store, backup, kImported);
    EXPECT_EQ(store->Entries(), kImported);
  }
  EXPECT_EQ(Open()->Entries(), kImported);  // durable, with no key of the old save left
  EXPECT_EQ(platform::ReadStoreCopy(backupFile), kBefore);
  {
    auto store = Open();
    UndoImport(*store, backup);
    EXPECT_EQ(store->Entries(), kBefore);
  }
  EXPECT_EQ(Open()->Entries(), kBefore);
  EXPECT_FALSE(fs::exists(backupFile));
  auto store = Open();
  EXPECT_THROW(UndoImport(*store, backup), std::runtime_error);
  EXPECT_EQ(store->Entries(), kBefore);
}

TEST_F(SaveImportTest, AnImportAfterAnotherKeepsTheSaveJustReplaced) {
  WriteBefore();
  auto store = Open();
  ImportSave(*store, backup, kImported);
  // Only one backup is kept: this import overwrites that of kBefore with kImported, so the undo
  // goes back one step.
  ImportSave(*store, backup, {{"third", std::int32_t{3}}});
  UndoImport(*store, backup);
  EXPECT_EQ(store->Entries(), kImported);
}

TEST_F(SaveImportTest, WorksOnAStoreInMemory) {
  platform::MemoryStore store;
  for (const auto& [key, value] : kBefore) store.Set(key, value);
  ImportSave(store, backup, kImported);
  EXPECT_EQ(store.Entries(), kImported);
  UndoImport(store, backup);
  EXPECT_EQ(store.Entries(), kBefore);
}

// Killed at a random moment of an import: the save is the old one or the
// new one, whole, never a mix, and opens without a damage notice.
TEST_F(SaveImportTest, KilledDuringAnImportLeavesTheOldSaveOrTheNew) {
  // Many entries make the import longer, giving the kill more chance to land inside it.
  StoreEntries big;
  for (std::int32_t i = 0; i < 4000; ++i) big.emplace("key_" + std::to_string(i), i);
  // The fixed seed repeats the same delays on each run, though where a kill lands still depends on
  // timing.
  std::mt19937 random(20270102);
  for (int round = 0; round < 12; ++round) {
    fs::remove(file);
    fs::remove(backupFile);
    WriteBefore();
    {
      ChildProcess child([this, &big](ChildProcess& self) -> int {
        SqliteStore store(file);
        // Sent once the store is open, so the parent's delay runs from the start of the import and
        // not from the fork.
        self.Report(1);
        ImportSave(store, backup, big);
        self.Report(2);
        // A child that finishes early waits here, so the store's destructor never runs and no
        // orderly close can tidy the file.
        ChildProcess::WaitToBeKilled();
      });
      ASSERT_EQ(child.NextReport(), 1);
      // From 0 to 29999 microseconds, just under 30 ms.
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
      child.Kill();
    }
    const StoreEntries after = Open()->Entries();
    if (after != kBefore) {
      ASSERT_EQ(after, big) << "round " << round << ": a mix of the two saves";
    }
    // The message is evaluated only when the check fails, so Errors()[0] is read only if there is
    // a line.
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
  }
}

}  // namespace
}  // namespace store_testing
