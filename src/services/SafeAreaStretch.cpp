/*
 * Undoes the inset of its parent with offsets of the opposite sign. Awake stretches once and then
 * waits for the controller's event; the first event ends the wait, as StretchArea drops the
 * listener whenever it runs.
 */
#include "services/SafeAreaStretch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "services/SafeAreaController.h"

void SafeAreaStretch::Awake() {
  SafeAreaController& safeArea = SafeAreaController::Instance();
  if (!safeArea.IsPhoneWithEars()) {
    gameObject().scene().Destroy(*this);
    return;
  }
  StretchArea();
  // Registered after the call above, which would otherwise remove it at once.
  listening_ = safeArea.SafeAreaInitDoneEvent.Add([this] { StretchArea(); });
}

void SafeAreaStretch::OnDestroy() {
  StopListening();
}

void SafeAreaStretch::StopListening() {
  if (!listening_) return;
  SafeAreaController::Instance().SafeAreaInitDoneEvent.Remove(*listening_);
  listening_.reset();
}

void SafeAreaStretch::StretchArea() {
  StopListening();
  SafeAreaController& safeArea = SafeAreaController::Instance();
  if (!safeArea.IsPhoneWithEars()) return;
  auto* element = gameObject().GetComponent<platform::RectTransform>();
  if (!element) return;
  const glm::vec2 horizontal = safeArea.iPhoneXHorizontalPadding();
  const glm::vec2 vertical = safeArea.iPhoneXVerticalPadding();
  element->setAnchorMin({0.0f, 0.0f});
  element->setAnchorMax({1.0f, 1.0f});
  // The defaults give min (0, -110) and max (0, 110), the mirror of the offsets SafeAreaCanvas
  // sets.
  element->setOffsetMin({-horizontal.x, -vertical.y});
  element->setOffsetMax({horizontal.y, vertical.x});
}
