#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "InterfaceScene.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/device/TextExchange.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SaveCode.h"
#include "platform/time/DateTime.h"

namespace {

using content_testing::InterfaceScene;
using platform::StoreEntries;
using testing::HasSubstr;

class SaveTransfer : public InterfaceScene {
 protected:
  static PlayerProgress& Progress() { return PlayerProgress::Instance(); }
  static StoreEntries Saved() { return platform::PlayerPrefs::store().Entries(); }
  static platform::MemoryTextExchange& Exchange() {
    return dynamic_cast<platform::MemoryTextExchange&>(platform::TextExchange::InUse());
  }

  void OpenSettings() {
    Tap("MainPanel/SettingBtn");
    Seconds(kStep);
    ASSERT_TRUE(Shown("SettingPopup"));
  }
  const std::string& Message() const { return TextAt("SettingPopup/Window/Message"); }
  std::string Level() const { return TextAt("MainPanel/TopBar/Lv"); }

  // A code of these values, made and last left at `left`.
  static std::string CodeOf(StoreEntries entries, const std::string& left) {
    entries[StoreKeys::OfflineRewardDataTime] = left;
    return platform::EncodeSaveCode({entries, left});
  }
};

// Export, a game that goes on, the code pasted back: the save is the one
// exported value for value, shown at once; undo brings back the save the
// import replaced, once.
TEST_F(SaveTransfer, AnExportedSaveImportsWholeAndUndoPutsTheReplacedOneBack) {
  Build();
  Progress().PlayerLevel(16);
  CoinsController::Instance().IncreaseCoins(123456.0f, true);
  Seconds(kStep);
  OpenSettings();
  EXPECT_FALSE(Shown("SettingPopup/Window/UndoImport"));
  EXPECT_FALSE(Shown("SettingPopup/Window/ImportFile"));
  Tap("SettingPopup/Window/ExportSave");
  const StoreEntries exported = Saved();
  Seconds(kStep);
  ASSERT_TRUE(Shown("SaveCodePopup"));
  EXPECT_FALSE(Shown("SaveCodePopup/Window/Download"));
  Tap("SaveCodePopup/Window/Copy");
  ASSERT_TRUE(Exchange().clipboard);
  EXPECT_THAT(TextAt("SaveCodePopup/Window/Code"), HasSubstr(Exchange().clipboard->substr(0, 40)));
  Tap("SaveCodePopup/Window/Close");
  Tap("SettingPopup/Window/Close");

  Progress().PlayerLevel(3);
  Seconds(kStep);
  const StoreEntries replaced = Saved();
  OpenSettings();
  Tap("SettingPopup/Window/ImportSave");
  Seconds(kStep);
  ASSERT_TRUE(Shown("ImportSavePopup"));
  EXPECT_THAT(TextAt("ImportSavePopup/Window/Summary"),
              HasSubstr("Player level 16, 2 of 4 worlds open\nWorld 1: "));
  Tap("ImportSavePopup/Window/Import");
  EXPECT_EQ(Saved(), exported);
  EXPECT_EQ(Level(), "LV.16");
  EXPECT_FALSE(Shown("SettingPopup"));
  EXPECT_FALSE(Shown("ImportSavePopup"));

  Seconds(kStep);
  OpenSettings();
  ASSERT_TRUE(Shown("SettingPopup/Window/UndoImport"));
  Tap("SettingPopup/Window/UndoImport");
  EXPECT_EQ(Saved(), replaced);
  EXPECT_EQ(Level(), "LV.3");
  OpenSettings();
  EXPECT_FALSE(Shown("SettingPopup/Window/UndoImport"));
}

// Whatever is wrong with a paste is said in the settings window, and the
// save stays as it was.
TEST_F(SaveTransfer, ARefusedPasteSaysWhyAndChangesNothing) {
  Build();
  Seconds(kStep);
  const std::string code = CodeOf({{StoreKeys::CurrentLv, std::int32_t{9}}}, "2026-03-05 12:00:00");
  const struct {
    const char* name;
    std::optional<std::string> clipboard;
    const char* message;
  } cases[] = {
      {"nothing", std::nullopt, "no text to paste"},
      {"foreign", "hello there", "not a citysweep save code"},
      {"cut", code.substr(0, code.size() - 4), "checksum does not match"},
      {"huge", std::string(platform::kMaxSaveCodeLength + 1, 'A'), "more than any save code"},
  };
  for (const auto& c : cases) {
    OpenSettings();
    const StoreEntries before = Saved();
    Exchange().clipboard = c.clipboard;
    Tap("SettingPopup/Window/ImportSave");
    EXPECT_EQ(Saved(), before) << c.name;
    Seconds(kStep);
    EXPECT_THAT(Message(), HasSubstr(c.message)) << c.name;
    EXPECT_FALSE(Shown("ImportSavePopup")) << c.name;
    Tap("SettingPopup/Window/Close");
  }
}

// An import pays what a start of the imported save would: the offline
// reward for the time since its game was left.
TEST_F(SaveTransfer, AnImportedSaveLeftHoursAgoOffersItsOfflineReward) {
  Build();
  Seconds(kStep);
  ASSERT_FALSE(Shown("OfflineRewaedPopup"));
  OpenSettings();
  Exchange().clipboard =
      CodeOf({{StoreKeys::CurrentLv, std::int32_t{5}}},
             (StartTime() + platform::TimeSpan::FromSeconds(-3 * 3600)).Format());
  Tap("SettingPopup/Window/ImportSave");
  Tap("ImportSavePopup/Window/Import");
  Seconds(kStep);
  EXPECT_TRUE(Shown("OfflineRewaedPopup"));
}

// Where the platform keeps files: the code downloads as one, and a file
// picked is read as a paste is.
TEST_F(SaveTransfer, WithFilesTheCodeDownloadsAndAPickedFileImports) {
  Exchange().files = true;
  Build();
  OpenSettings();
  Tap("SettingPopup/Window/ExportSave");
  Seconds(kStep);
  Tap("SaveCodePopup/Window/Download");
  ASSERT_EQ(Exchange().downloads.size(), 1u);
  EXPECT_EQ(Exchange().downloads[0].first, "citysweep-save.txt");
  EXPECT_EQ(platform::DecodeSaveCode(Exchange().downloads[0].second).entries, Saved());
  Tap("SaveCodePopup/Window/Close");

  Tap("SettingPopup/Window/ImportFile");
  EXPECT_EQ(Exchange().picks, 1);
  Exchange().picked = CodeOf({{StoreKeys::CurrentLv, std::int32_t{7}}}, "2026-03-05 14:07:00");
  Seconds(kStep);
  ASSERT_TRUE(Shown("ImportSavePopup"));
  EXPECT_THAT(TextAt("ImportSavePopup/Window/Summary"), HasSubstr("Player level 7"));
}

}  // namespace
