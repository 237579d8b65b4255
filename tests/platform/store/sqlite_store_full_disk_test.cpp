#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "platform/store/SqliteStore.h"
#include "support/Fresh.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A folder on a tmpfs of its own, `bytes` large; skips the test where this
// process may not mount one.
class SmallDisk : public testing_support::Fresh {
 protected:
  void SetUp() override {
    if (mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=512k") != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    }
    mounted_ = true;
  }
  void TearDown() override {
    Fresh::TearDown();
    if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
  }

  // Fills the disk but for about `left` bytes.
  void FillBut(std::uintmax_t left) {
    const std::uintmax_t free = fs::space(dir_.path()).available;
    std::ofstream(filler(), std::ios::binary) << std::string(free > left ? free - left : 0, 'f');
  }
  fs::path filler() const { return dir_.path() / "filler"; }
  fs::path save() const { return dir_.path() / "save.db"; }

 private:
  testing_support::TempDir dir_;
  bool mounted_ = false;
};

// Commits level 22, fills the disk, then asks for level 23 and a few big
// values more than the disk has room for.
void SaveOnAFillingDisk(platform::SqliteStore& store, const std::function<void()>& fill) {
  store.Set("CurrentLv", 22);
  store.Commit();
  ASSERT_FALSE(store.commitFailure());
  fill();
  store.Set("CurrentLv", 23);
  for (int k = 0; k < 50; ++k) store.SetString("big" + std::to_string(k), std::string(4096, 'x'));
  store.Commit();
}

TEST_F(SmallDisk, AFullDiskIsToldOnceAndKeepsWhatWasSaved) {
  {
    platform::SqliteStore store(save());
    SaveOnAFillingDisk(store, [this] { FillBut(0); });
    ASSERT_TRUE(store.commitFailure());
    EXPECT_NE(store.commitFailure()->find(save().string()), std::string::npos)
        << *store.commitFailure();
    store.Commit();  // failing again says nothing more
    EXPECT_EQ(testing_support::ErrorLines().size(), 1u);
    ASSERT_EQ(store.notices().size(), 1u);
    EXPECT_NE(store.notices()[0].find("cannot save"), std::string::npos) << store.notices()[0];
  }
  fs::remove(filler());
  platform::SqliteStore reopened(save());
  EXPECT_EQ(reopened.Get("CurrentLv"), platform::StoredValue(22));
  EXPECT_TRUE(reopened.notices().empty());
}

TEST_F(SmallDisk, TheChangesKeptWhileTheDiskWasFullAreSavedOnceThereIsRoom) {
  {
    platform::SqliteStore store(save());
    SaveOnAFillingDisk(store, [this] { FillBut(0); });
    ASSERT_TRUE(store.commitFailure());
    fs::remove(filler());
    store.Commit();
    EXPECT_FALSE(store.commitFailure());
  }
  platform::SqliteStore reopened(save());
  EXPECT_EQ(reopened.Get("CurrentLv"), platform::StoredValue(23));
  EXPECT_TRUE(reopened.HasKey("big49"));
}

}  // namespace
