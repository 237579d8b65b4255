/*
 * Runs the world popup, whose buttons correspond to worlds by position. Awake publishes the popup
 * for Instance() and then calls Init, which gathers the buttons from the children and marks the
 * stored world. RefreshUIState can be called again later to move the mark, but it works on the
 * list that Init filled.
 */
#include "ui/ChangeScenariosWin.h"

#include <cstddef>

#include "platform/ClassWide.h"
#include "platform/scene/GameObject.h"
#include "services/ScenesController.h"

namespace {

platform::ClassWide<platform::Ref<ChangeScenariosWin>> instance;

// A placeholder child of the popup that is no world button.
constexpr const char* kPlaceholderName = "Item-No";

// Scales channels from 0-255 to 0-1, so 134 becomes about 0.53.
platform::Color Rgba(int r, int g, int b, int a) {
  return platform::Color(r, g, b, a) / 255.0f;
}

platform::ColorBlock Tint(platform::Color color) {
  platform::ColorBlock block;
  block.normalColor = color;
  block.highlightedColor = color;
  block.pressedColor = color;
  block.disabledColor = Rgba(255, 255, 255, 150);
  block.colorMultiplier = 1.0f;
  block.fadeDuration = 0.1f;
  return block;
}

}  // namespace

ChangeScenariosWin* ChangeScenariosWin::Instance() {
  return instance->get();
}

void ChangeScenariosWin::Awake() {
  *instance = platform::Ref<ChangeScenariosWin>(this);
  Init();
}

void ChangeScenariosWin::Init() {
  for (platform::GameObject* child : gameObject().children()) {
    // A child without a button keeps its place, so that index i stays world i + 1.
    if (child->name() != kPlaceholderName) {
      SceneItemList.emplace_back(child->GetComponent<platform::Button>());
    }
  }
  const WorldId world = ScenesController::StoredWorld();
  // With no stored world the buttons keep the colours they had.
  if (world != WorldId::None) RefreshUIState(world);
}

void ChangeScenariosWin::RefreshUIState(WorldId _worldId) {
  // Both blocks are built once, on the first call, and shared by later ones.
  static const platform::ColorBlock current = Tint(Rgba(134, 197, 255, 255));
  static const platform::ColorBlock other = Tint(Rgba(255, 255, 255, 255));
  const auto number = static_cast<std::size_t>(_worldId);
  for (std::size_t i = 0; i < SceneItemList.size(); ++i) {
    platform::Button* button = SceneItemList[i].get();
    // Skips the empty entries that Init stored for children without a button.
    if (!button) continue;
    // Index 0 is world 1, so number 3 marks the entry at index 2.
    const bool isCurrent = i + 1 == number;
    button->interactable = isCurrent;
    button->colors = isCurrent ? current : other;
  }
}
