#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

// What the interface tests share: the popups of the player scene, opening
// one of them, and where an element shows on the screen.
namespace testing_support {

// The popups under "UIRoot", after an empty name for none.
const std::vector<std::string>& PopupNames();

// Shows `popup` (none for an empty name) and hides the other popups.
void ShowOnlyPopup(platform::Scene& scene, const std::string& popup);

// Shows the offers beside the road as they look while on offer: the
// five-minute offer (the fifteen-minute one takes its place when shown), the
// double income's countdown and the speed offer.
void ShowOffers(platform::Scene& scene);

// An element's rectangle on the screen, in pixels from the bottom-left.
struct ScreenBox {
  glm::vec2 low{1e9f};
  glm::vec2 high{-1e9f};
  glm::vec2 size() const { return high - low; }
  glm::vec2 middle() const { return (low + high) * 0.5f; }
  bool Overlaps(const ScreenBox& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
           other.low.y < high.y;
  }
  bool Contains(glm::vec2 point) const {
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
  }
};

ScreenBox OnScreen(const platform::RectTransform& element);

// "UIRoot/MainPanel/..." down to the object.
std::string PathOf(const platform::GameObject& object);

}  // namespace testing_support
