/*
 * Tests import and undo with the save and its backup each in a FakeSaveSlot. An import must have
 * its backup stored before it changes the save, and an undo must find the backup readable before
 * it restores anything. The failing cases therefore check that the store is unchanged.
 */
#include "platform/store/SlotImportBackup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/store/BrowserStore.h"
#include "platform/store/SaveImport.h"
#include "support/FakeSaveSlot.h"

namespace {

using platform::StoreEntries;
using testing::HasSubstr;

// Infinity has no JSON number, so it shows whether the backup keeps floats that need a special
// form.
const StoreEntries kBefore = {{"CurrentLv", std::int32_t{3}},
                              {"currentCoins_World_1", 50.5f},
                              {"endless", std::numeric_limits<float>::infinity()},
                              {"OfflineRewardDataTime", std::string("2027-01-02 10:00:00")}};
const StoreEntries kImported = {{"CurrentLv", std::int32_t{20}}, {"currentCoins_World_2", 7.0f}};

class SlotImportBackupTest : public testing::Test {
 protected:
  SlotImportBackupTest() {
    for (const auto& [key, value] : kBefore) store.Set(key, value);
  }
  // The slots come before the store and backup built on them, as members are initialized in this
  // order.
  FakeSaveSlot saveSlot;
  FakeSaveSlot backupSlot;
  platform::BrowserStore store{saveSlot};
  platform::SlotImportBackup backup{backupSlot};
};

TEST_F(SlotImportBackupTest, ImportKeepsTheSaveInItsSlotAndUndoPutsItBackOnce) {
  platform::ImportSave(store, backup, kImported);
  // New objects on the same slots read what was written there, not what store and backup hold in
  // memory.
  EXPECT_EQ(platform::BrowserStore(saveSlot).Entries(), kImported);
  EXPECT_EQ(platform::SlotImportBackup(backupSlot).Kept(), kBefore);
  platform::UndoImport(store, backup);
  EXPECT_EQ(platform::BrowserStore(saveSlot).Entries(), kBefore);
  EXPECT_FALSE(backupSlot.text);
  EXPECT_THROW(platform::UndoImport(store, backup), std::runtime_error);
  EXPECT_EQ(store.Entries(), kBefore);
}

TEST_F(SlotImportBackupTest, AStorageThatCannotKeepTheBackupStopsTheImport) {
  // The fixture only sets the values; committing first makes the text compared at the end a full
  // copy of kBefore.
  store.Commit();
  const auto saved = saveSlot.text;
  backupSlot.refuseWrites = true;
  try {
    platform::ImportSave(store, backup, kImported);
    ADD_FAILURE() << "imported without a backup";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("QuotaExceededError"));
  }
  EXPECT_EQ(store.Entries(), kBefore);
  EXPECT_EQ(saveSlot.text, saved);
}

TEST_F(SlotImportBackupTest, ADamagedBackupIsRefusedNamingWhatIsWrong) {
  const struct {
    const char* kept;
    // The first is valid JSON of the wrong shape, the second an object with a value of a kind no
    // store holds.
    const char* message;
  } cases[] = {{"[1,2]", "not a JSON object"}, {R"({"CurrentLv":true})", "\"CurrentLv\" holds"}};
  for (const auto& c : cases) {
    backupSlot.text = c.kept;
    try {
      platform::UndoImport(store, backup);
      ADD_FAILURE() << c.kept << ": undone";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.kept;
    }
    EXPECT_EQ(store.Entries(), kBefore) << c.kept;
    // Unlike a successful undo, a refused one leaves the backup's text in its slot.
    EXPECT_EQ(backupSlot.text, c.kept);
  }
}

}  // namespace
