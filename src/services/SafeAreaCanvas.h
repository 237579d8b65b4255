#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace platform

// On a canvas: enlarges the reference resolution on tall and notched screens
// and, on the notched models, moves the canvas's content into a "SafeArea"
// inset by the paddings.
class SafeAreaCanvas : public platform::Behaviour {
 public:
  void RefreshCanvas();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ResizeCanvas(glm::vec2 horizontal, glm::vec2 vertical, bool addSafeArea);
  platform::RectTransform& MakeSafeArea();
  void StopListening();

  platform::Ref<platform::Canvas> canvas_;
  platform::Ref<platform::CanvasScaler> scaler_;
  glm::vec2 baseReferenceResolution_{0.0f};
  platform::Ref<platform::RectTransform> safeArea_;
  std::optional<platform::Event<>::Token> listening_;
};
