#pragma once

#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SaveCode.h"
#include "platform/ui/Text.h"

// The settings popup's way of moving the save to another device: its code
// shown to copy (or download, where files can be kept), a code pasted (or a
// file picked) shown with what it holds before it replaces the save, and
// the save it replaced put back once.
class SaveTransferPopUp : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> message;  // what went wrong, in the settings window
  platform::Ref<platform::GameObject> undoButton;
  platform::Ref<platform::GameObject> fileButton;
  platform::Ref<platform::GameObject> codePopup;
  platform::Ref<platform::Text> codeText;
  platform::Ref<platform::GameObject> downloadButton;
  platform::Ref<platform::GameObject> confirmPopup;
  platform::Ref<platform::Text> summaryText;

  static constexpr const char* kFileName = "citysweep-save.txt";

  void ExportOnClick();
  void CopyOnClick();
  void DownloadOnClick();
  void CloseCodeOnClick();
  void ImportOnClick();
  void PickFileOnClick();
  void ConfirmOnClick();
  void CancelOnClick();
  void UndoOnClick();

  void OnEnable() override;
  // Takes the text of a file picked since.
  void Update() override;

 private:
  void Offer(const std::string& pasted);
  void Tell(const std::string& text);
  // Shows the game the store now holds, the settings closed.
  void ShowReplacedSave();

  std::string code_;
  std::optional<platform::SaveCodeContents> offered_;
};
