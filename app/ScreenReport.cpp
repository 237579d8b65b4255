#include "ScreenReport.h"

#include <ostream>
#include <string>

#include "platform/ui/Text.h"

namespace {

const char* const kPopups[] = {"UpgradePopup",      "VenueStandsPopUp", "ChangeScenariosPopup",
                               "SettingPopup",      "ExitPopup",        "NewGarbagePopup",
                               "OfflineRewaedPopup"};

void WriteLabels(const platform::GameObject& object, const std::string& path, std::ostream& out) {
  if (!object.activeInHierarchy()) return;
  if (const auto* text = object.GetComponent<platform::Text>(); text && !text->text.empty()) {
    out << "  " << path << ": " << text->text << '\n';
  }
  for (const platform::GameObject* child : object.children()) {
    WriteLabels(*child, path + "/" + child->name(), out);
  }
}

}  // namespace

void WriteScreenReport(const platform::GameObject& interfaceRoot, std::ostream& out) {
  // A safe area may hold the canvas's content.
  const platform::GameObject* content = &interfaceRoot;
  for (const platform::GameObject* child : interfaceRoot.children()) {
    if (child->name() == "SafeArea") content = child;
  }
  out << "open popups:";
  bool any = false;
  for (const char* name : kPopups) {
    const platform::GameObject* popup = content->FindChild(name);
    if (popup && popup->activeInHierarchy()) {
      out << ' ' << name;
      any = true;
    }
  }
  out << (any ? "\n" : " none\n") << "screen labels:\n";
  for (const platform::GameObject* child : content->children()) {
    WriteLabels(*child, child->name(), out);
  }
}
