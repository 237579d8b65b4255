/*
 * Moves a save out of and into the store as text. Exporting encodes the store's entries into
 * code_, which the copy and download buttons then hand out. A pasted text and a picked file both
 * pass through Offer, which decodes the code into offered_ and shows a summary; the store is not
 * touched until ConfirmOnClick. Import and undo both end in ShowReplacedSave, so that the running
 * game matches the replaced store.
 */
#include "ui/SaveTransferPopUp.h"

#include <exception>

#include "core/CoinsController.h"
#include "core/SaveSummary.h"
#include "core/SharedTypes.h"
#include "platform/device/Log.h"
#include "platform/device/TextExchange.h"
#include "platform/store/ImportBackup.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SaveImport.h"
#include "platform/time/DateTime.h"
#include "ui/MainPanel.h"

namespace {

// Enough of a code's two ends for the player to tell two codes apart.
constexpr std::size_t kShownHead = 40;
constexpr std::size_t kShownTail = 12;

std::string Shown(const std::string& code) {
  // The 3 is the length of the dots: a code of up to 55 characters is shown whole, as cutting it
  // would make it no shorter. One of 56 shows its first 40 and last 12.
  if (code.size() <= kShownHead + kShownTail + 3) return code;
  return code.substr(0, kShownHead) + "..." + code.substr(code.size() - kShownTail) + "\n(" +
         std::to_string(code.size()) + " characters)";
}

std::string Described(const platform::SaveCodeContents& contents) {
  const SaveSummary summary = SaveSummary::Of(contents.entries);
  std::string text = "Made " + contents.made + "\nPlayer level " +
                     std::to_string(summary.playerLevel) + ", " +
                     std::to_string(summary.worldsOpen) + " of " +
                     std::to_string(summary.coins.size()) + " worlds open";
  // Worlds count from 1 but the coins list from 0, so world 1 reads coins[0]. This needs
  // worldsOpen to be no larger than the list.
  for (int world = 1; world <= summary.worldsOpen; ++world) {
    text += "\nWorld " + std::to_string(world) + ": " +
            CoinsController::GetCoinUnitNumber(summary.coins[static_cast<std::size_t>(world - 1)]) +
            " coins";
  }
  text += "\nLast left " + (summary.leftAt.empty() ? std::string("never") : summary.leftAt);
  return text;
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SaveTransferPopUp::OnEnable() {
  Tell("");
  Show(fileButton, platform::TextExchange::InUse().hasFiles());
  // If the kept save cannot be read, this stays false: the error is logged, the undo button is
  // hidden and the popup still opens.
  bool kept = false;
  try {
    kept = platform::ImportBackup::InUse().Kept().has_value();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("The save kept from before the import cannot be read: ") +
                         e.what());
  }
  Show(undoButton, kept);
}

void SaveTransferPopUp::Update() {
  // A picked file arrives some time after PickFileOnClick, so it is polled for here.
  if (auto picked = platform::TextExchange::InUse().Picked()) Offer(*picked);
}

void SaveTransferPopUp::Tell(const std::string& text) {
  if (message) message->text = text;
}

void SaveTransferPopUp::ExportOnClick() {
  platform::KeyValueStore& store = platform::PlayerPrefs::store();
  // The whole code is kept because the label may show only its two ends. Copying and downloading
  // use this snapshot, not the store as it is later.
  code_ = platform::EncodeSaveCode({store.Entries(), platform::Clock::Now().Format()});
  if (codeText) codeText->text = Shown(code_);
  Show(downloadButton, platform::TextExchange::InUse().hasFiles());
  Show(codePopup, true);
}

void SaveTransferPopUp::CopyOnClick() {
  platform::TextExchange::InUse().Copy(code_);
  if (codeText) codeText->text = Shown(code_) + "\nCopied.";
}

void SaveTransferPopUp::DownloadOnClick() {
  platform::TextExchange::InUse().Download(kFileName, code_);
}

void SaveTransferPopUp::CloseCodeOnClick() {
  Show(codePopup, false);
}

void SaveTransferPopUp::ImportOnClick() {
  const std::optional<std::string> pasted = platform::TextExchange::InUse().Paste();
  if (!pasted || pasted->empty()) {
    Tell("There is no text to paste: copy a save code first.");
    return;
  }
  Offer(*pasted);
}

void SaveTransferPopUp::PickFileOnClick() {
  platform::TextExchange::InUse().Pick();
}

void SaveTransferPopUp::Offer(const std::string& pasted) {
  try {
    offered_ = platform::DecodeSaveCode(pasted);
  } catch (const platform::SaveCodeError& error) {
    // A code that fails to decode also drops an earlier offer, so that one can no longer be
    // confirmed.
    offered_.reset();
    Tell(error.what());
    return;
  }
  Tell("");
  if (summaryText) summaryText->text = Described(*offered_);
  Show(confirmPopup, true);
}

void SaveTransferPopUp::CancelOnClick() {
  offered_.reset();
  Show(confirmPopup, false);
}

void SaveTransferPopUp::ConfirmOnClick() {
  Show(confirmPopup, false);
  // Nothing is on offer after a cancel, a failed decode or an earlier confirmation.
  if (!offered_) return;
  // The offer is used up before the import is tried, so after a failure the code has to be pasted
  // or picked again.
  const platform::SaveCodeContents contents = std::move(*offered_);
  offered_.reset();
  try {
    // The failure message tells the player that nothing has changed, which relies on ImportSave
    // leaving the store as it was when it throws.
    platform::ImportSave(platform::PlayerPrefs::store(), platform::ImportBackup::InUse(),
                         contents.entries);
  } catch (const std::exception& e) {
    Tell(std::string("The save was not imported: ") + e.what() + ". Nothing has changed.");
    return;
  }
  platform::Log::Info("Imported the save made " + contents.made);
  ShowReplacedSave();
}

void SaveTransferPopUp::UndoOnClick() {
  try {
    platform::UndoImport(platform::PlayerPrefs::store(), platform::ImportBackup::InUse());
  } catch (const std::exception& e) {
    Tell(std::string("The save before the import cannot be put back: ") + e.what() + ".");
    return;
  }
  platform::Log::Info("Put back the save from before the import");
  ShowReplacedSave();
}

void SaveTransferPopUp::ShowReplacedSave() {
  MainPanel* panel = MainPanel::Instance();
  // Without a panel the store has still been replaced; only the redraw is skipped.
  if (!panel) return;
  panel->CloseSettingPopup();
  panel->ShowStoredGame();
}
