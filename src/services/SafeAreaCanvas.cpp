/*
 * Fits a canvas by growing the scaler's reference resolution and, on the notched models, by moving
 * the children under one inset holder. Awake records the unmodified resolution, applies the rules
 * and then subscribes to the controller's event. The first event ends that subscription, while
 * Update keeps watching for a changed screen size.
 */
#include "services/SafeAreaCanvas.h"

#include <vector>

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "services/SafeAreaController.h"

void SafeAreaCanvas::Awake() {
  canvas_ = gameObject().GetComponent<platform::Canvas>();
  if (!canvas_) {
    gameObject().scene().Destroy(*this);
    return;
  }
  scaler_ = gameObject().GetComponent<platform::CanvasScaler>();
  // Must be read before the first RefreshCanvas, which can overwrite the scaler's value.
  if (scaler_) baseReferenceResolution_ = scaler_->referenceResolution;
  RefreshCanvas();
  // Added after the refresh above, because RefreshCanvas drops the registered listener.
  listening_ =
      SafeAreaController::Instance().SafeAreaInitDoneEvent.Add([this] { RefreshCanvas(); });
}

void SafeAreaCanvas::OnDestroy() {
  StopListening();
}

void SafeAreaCanvas::StopListening() {
  // The token is cleared on removal, so a later call, such as OnDestroy after an event, does
  // nothing.
  if (!listening_) return;
  SafeAreaController::Instance().SafeAreaInitDoneEvent.Remove(*listening_);
  listening_.reset();
}

// A canvas follows the device-specific values at most once.
void SafeAreaCanvas::RefreshCanvas() {
  StopListening();
  ApplyRules();
}

void SafeAreaCanvas::Update() {
  if (laidOutFor_ != glm::ivec2(platform::Screen::width(), platform::Screen::height())) {
    ApplyRules();
  }
}

void SafeAreaCanvas::ApplyRules() {
  laidOutFor_ = {platform::Screen::width(), platform::Screen::height()};
  SafeAreaController& safeArea = SafeAreaController::Instance();
  const glm::vec2 horizontal = safeArea.iPhoneXHorizontalPadding();
  const glm::vec2 vertical = safeArea.iPhoneXVerticalPadding();
  // The notch rule goes first: such a phone may pass the width rule too, but only this branch adds
  // the safe area.
  if (safeArea.IsPhoneWithEars()) {
    ResizeCanvas(horizontal, vertical, true);
  } else if (safeArea.IsWideDevice()) {
    ResizeCanvas(horizontal, vertical, false);
  } else if (scaler_) {
    // A shape that no rule enlarges, after one that was.
    scaler_->referenceResolution = baseReferenceResolution_;
  }
}

platform::GameObject* SafeAreaCanvas::FindOnCanvas(const platform::GameObject& canvas,
                                                   const std::string& path) {
  // The direct path serves a canvas whose content has not moved; the retry reads the same path
  // relative to the holder.
  if (platform::GameObject* found = canvas.FindPath(path)) return found;
  const platform::GameObject* area = canvas.FindChild(kSafeAreaName);
  return area ? area->FindPath(path) : nullptr;
}

void SafeAreaCanvas::ResizeCanvas(glm::vec2 horizontal, glm::vec2 vertical, bool addSafeArea) {
  const float multiplier = SafeAreaController::Instance().DownScaleMultiplier();
  // Always from the base, so that a second call does not add up.
  if (scaler_) {
    // With the default paddings (0, 0) and (110, 110) and multiplier 1, the height grows by (110 +
    // 110) * 2 = 440 and the width by 0.
    scaler_->referenceResolution =
        baseReferenceResolution_ +
        glm::vec2(horizontal.x + horizontal.y, vertical.x + vertical.y) * 2.0f * multiplier;
  }
  if (!addSafeArea) return;
  platform::RectTransform& area = safeArea_ ? *safeArea_ : MakeSafeArea();
  // Offsets count from the stretched anchors, so left and bottom go in positive, right and top
  // negative: the defaults give min (0, 110) and max (0, -110).
  area.setOffsetMin({horizontal.x, vertical.y});
  area.setOffsetMax({-horizontal.y, -vertical.x});
}

platform::RectTransform& SafeAreaCanvas::MakeSafeArea() {
  platform::GameObject& root = gameObject();
  // Copied before the holder is created, since the holder becomes a child of root and reparenting
  // changes the list being walked.
  const std::vector<platform::GameObject*> content(root.children().begin(), root.children().end());
  platform::GameObject& holder = root.scene().CreateObject(kSafeAreaName, &root);
  holder.transform().localScale = glm::vec3(1.0f);
  holder.transform().localPosition = glm::vec3(0.0f);
  auto& area = holder.AddComponent<platform::RectTransform>();
  area.setAnchorMin({0.0f, 0.0f});
  area.setAnchorMax({1.0f, 1.0f});
  area.setOffsetMin({0.0f, 0.0f});
  area.setOffsetMax({0.0f, 0.0f});
  for (platform::GameObject* child : content) {
    child->SetParent(&holder, false);
    if (auto* element = child->GetComponent<platform::RectTransform>()) element->Relayout();
  }
  // Kept so that later passes only move the offsets instead of nesting a second holder.
  safeArea_ = area;
  return area;
}
