#include "ScreenReport.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "LogDigest.h"
#include "platform/ui/Text.h"
#include "services/SafeAreaCanvas.h"

namespace {

const char* const kPopups[] = {"UpgradePopup",      "VenueStandsPopUp", "ChangeScenariosPopup",
                               "SettingPopup",      "ExitPopup",        "NewGarbagePopup",
                               "OfflineRewaedPopup"};

void CollectLabels(const platform::GameObject& object, const std::string& path,
                   ScreenReport& report) {
  if (!object.activeInHierarchy()) return;
  if (const auto* text = object.GetComponent<platform::Text>(); text && !text->text.empty()) {
    report.labels.emplace_back(path, WithoutColourMarkup(text->text));
  }
  for (const platform::GameObject* child : object.children()) {
    CollectLabels(*child, path + "/" + child->name(), report);
  }
}

}  // namespace

ScreenReport ScreenReport::Capture(const platform::GameObject& interfaceRoot) {
  // A safe area may hold the canvas's content.
  const platform::GameObject* content = &interfaceRoot;
  for (const platform::GameObject* child : interfaceRoot.children()) {
    if (child->name() == SafeAreaCanvas::kSafeAreaName) content = child;
  }
  ScreenReport report;
  for (const char* name : kPopups) {
    const platform::GameObject* popup = content->FindChild(name);
    if (popup && popup->activeInHierarchy()) report.openPopups.emplace_back(name);
  }
  for (const platform::GameObject* child : content->children()) {
    CollectLabels(*child, child->name(), report);
  }
  return report;
}

void ScreenReport::WriteText(std::ostream& out) const {
  out << "open popups:";
  for (const std::string& name : openPopups) out << ' ' << name;
  out << (openPopups.empty() ? " none\n" : "\n") << "screen labels:\n";
  for (const auto& [path, text] : labels) out << "  " << path << ": " << text << '\n';
}

nlohmann::ordered_json ScreenReport::ToJson() const {
  nlohmann::ordered_json labelList = nlohmann::ordered_json::array();
  for (const auto& [path, text] : labels) labelList.push_back({{"path", path}, {"text", text}});
  return {{"openPopups", openPopups}, {"labels", labelList}};
}
