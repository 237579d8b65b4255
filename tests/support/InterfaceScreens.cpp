/*
 * Switches parts of the interface on and off for a test and measures where elements land on the
 * screen. The two functions that show things start from the "UIRoot" object, change the scene in
 * place and throw std::runtime_error if it is not there. The measuring and path functions only
 * read, so a test calls them once the scene is in the state it wants.
 */
#include "support/InterfaceScreens.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenPoints.h"

namespace testing_support {

const std::vector<std::string>& PopupNames() {
  static const std::vector<std::string> names{
      "",          "UpgradePopup",    "VenueStandsPopUp",  "ChangeScenariosPopup", "SettingPopup",
      "ExitPopup", "NewGarbagePopup", "OfflineRewaedPopup"};
  return names;
}

void ShowOnlyPopup(platform::Scene& scene, const std::string& popup) {
  platform::GameObject* ui = scene.Find("UIRoot");
  if (!ui) throw std::runtime_error("no \"UIRoot\" in the scene");
  for (platform::GameObject* child : ui->children()) {
    // Children with other names keep their state, and an unlisted `popup` hides the listed ones
    // without an error.
    if (std::ranges::find(PopupNames(), child->name()) != PopupNames().end()) {
      child->SetActive(child->name() == popup);
    }
  }
}

namespace {

// The object of that name below `root`, active or not.
platform::GameObject* Below(platform::GameObject& root, const std::string& name) {
  // Depth first: a child's whole subtree is searched before its next sibling, so the first of
  // several equal names wins.
  for (platform::GameObject* child : root.children()) {
    if (child->name() == name) return child;
    if (platform::GameObject* found = Below(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void ShowOffers(platform::Scene& scene) {
  platform::GameObject* ui = scene.Find("UIRoot");
  if (!ui) throw std::runtime_error("no \"UIRoot\" in the scene");
  for (const char* name : {"FiveMinutesOffer", "Timer", "SpeedObject"}) {
    platform::GameObject* offer = Below(*ui, name);
    if (!offer) throw std::runtime_error(std::string("no \"") + name + "\" in the interface");
    offer->SetActive(true);
    offer->transform().localScale = glm::vec3(1.0f);
  }
  if (platform::GameObject* other = Below(*ui, "FifteenMinutesOffer")) other->SetActive(false);
}

ScreenBox OnScreen(const platform::RectTransform& element) {
  const platform::Canvas* canvas = platform::CanvasOf(element.gameObject());
  const platform::Rect rect = element.rect();
  ScreenBox box;
  // A turned element can have its extremes at any corner, so all four are mapped. The box starts
  // inside out (1e9, -1e9), so the first corner sets both ends.
  for (const glm::vec2 corner :
       {rect.min(), rect.max(), {rect.min().x, rect.max().y}, {rect.max().x, rect.min().y}}) {
    const glm::vec3 world = element.transform().TransformPoint(glm::vec3(corner, 0.0f));
    const glm::vec2 screen(canvas ? platform::CanvasToScreen(*canvas, world) : world);
    box.low = glm::min(box.low, screen);
    box.high = glm::max(box.high, screen);
  }
  return box;
}

std::string PathOf(const platform::GameObject& object) {
  std::string path = object.name();
  for (const platform::GameObject* up = object.parent(); up; up = up->parent()) {
    path = up->name() + "/" + path;
  }
  return path;
}

}  // namespace testing_support
