/*
 * Turns the live interface tree into a plain report for a terminal or JSON. Capture finds the
 * object that holds the content, tests a fixed list of popups, then walks the active objects and
 * gathers their texts through ReadableLabel. The result holds copied strings, so both writers work
 * without the scene.
 */
#include "ScreenReport.h"

#include <ostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "LogDigest.h"
#include "content/UiKit.h"
#include "platform/ui/Text.h"
#include "services/SafeAreaCanvas.h"

namespace {

// Looked up by object name: an entry that matches no object is left out of the report without a
// word. The order here is the order in which open popups are listed.
const char* const kPopups[] = {"UpgradePopup",      "VenueStandsPopUp", "ChangeScenariosPopup",
                               "SettingPopup",      "ExitPopup",        "NewGarbagePopup",
                               "OfflineRewaedPopup"};

// An icon missing from this table stays in a label as its raw character.
constexpr std::pair<const char*, const char*> kIconNames[] = {
    {content::icons::kWrench, "wrench"},
    {content::icons::kTachometer, "tachometer"},
    {content::icons::kTrash, "trash"},
    {content::icons::kGlobe, "globe"},
    {content::icons::kCog, "cog"},
    {content::icons::kBolt, "bolt"},
    {content::icons::kPlay, "play"},
    {content::icons::kTree, "tree"},
    {content::icons::kArrowUp, "arrow up"},
    {content::icons::kClose, "close"},
    {content::icons::kCheck, "check"},
    {content::icons::kLock, "lock"},
    {content::icons::kVolume, "volume"},
    {content::icons::kMobile, "mobile"},
    {content::icons::kSignOut, "sign out"},
    {content::icons::kGift, "gift"},
    {content::icons::kUsd, "dollar"},
    {content::icons::kBus, "bus"},
    {content::icons::kLightbulb, "lightbulb"},
    {content::icons::kRocket, "rocket"},
    {content::icons::kClock, "clock"},
};

// An inactive object ends the walk for its whole subtree. A parent's text comes before its
// children's, and siblings of one name give equal paths, which is why labels are a list of pairs
// and not a map.
void CollectLabels(const platform::GameObject& object, const std::string& path,
                   ScreenReport& report) {
  if (!object.activeInHierarchy()) return;
  if (const auto* text = object.GetComponent<platform::Text>(); text && !text->text.empty()) {
    report.labels.emplace_back(path, ReadableLabel(text->text));
  }
  for (const platform::GameObject* child : object.children()) {
    CollectLabels(*child, path + "/" + child->name(), report);
  }
}

}  // namespace

std::string ReadableLabel(const std::string& text) {
  std::string readable = WithoutColourMarkup(text);
  for (const auto& [icon, name] : kIconNames) {
    const std::string glyph = icon;
    const std::string named = std::string("[") + name + "]";
    // The search goes on after the inserted name, so replaced text is not scanned again: "[bolt]"
    // put in at position 2 is 6 characters long, and the next search starts at 8.
    for (std::size_t at = readable.find(glyph); at != std::string::npos;
         at = readable.find(glyph, at + named.size())) {
      readable.replace(at, glyph.size(), named);
    }
  }
  return readable;
}

ScreenReport ScreenReport::Capture(const platform::GameObject& interfaceRoot) {
  // A safe area may hold the canvas's content.
  const platform::GameObject* content = &interfaceRoot;
  // With a safe area, paths start below it, so a label has the same path whether or not the
  // interface uses one.
  for (const platform::GameObject* child : interfaceRoot.children()) {
    if (child->name() == SafeAreaCanvas::kSafeAreaName) content = child;
  }
  ScreenReport report;
  for (const char* name : kPopups) {
    const platform::GameObject* popup = content->FindChild(name);
    if (popup && popup->activeInHierarchy()) report.openPopups.emplace_back(name);
  }
  // Starting from the children keeps the content object's own name out of the paths.
  for (const platform::GameObject* child : content->children()) {
    CollectLabels(*child, child->name(), report);
  }
  return report;
}

void ScreenReport::WriteText(std::ostream& out) const {
  out << "open popups:";
  for (const std::string& name : openPopups) out << ' ' << name;
  // Each name brought its own leading space, so only the line's end is left to write, or " none"
  // when nothing is open.
  out << (openPopups.empty() ? " none\n" : "\n") << "screen labels:\n";
  for (const auto& [path, text] : labels) out << "  " << path << ": " << text << '\n';
}

nlohmann::ordered_json ScreenReport::ToJson() const {
  // Made an array from the start, because a default JSON value with nothing added would print as
  // null, not [].
  nlohmann::ordered_json labelList = nlohmann::ordered_json::array();
  for (const auto& [path, text] : labels) labelList.push_back({{"path", path}, {"text", text}});
  return {{"openPopups", openPopups}, {"labels", labelList}};
}
