#pragma once

#include <optional>
#include <string>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace platform

// On a canvas: enlarges the reference resolution on tall and notched screens
// and, on the notched models, moves the canvas's content into a "SafeArea"
// inset by the paddings. A screen that changes shape (a window resized) is
// laid out again for its new shape.
class SafeAreaCanvas : public platform::Behaviour {
 public:
  static constexpr const char* kSafeAreaName = "SafeArea";

  // The object at `path` under `canvas`, in the safe area when the canvas's
  // content has moved there; null when there is none.
  static platform::GameObject* FindOnCanvas(const platform::GameObject& canvas,
                                            const std::string& path);

  void RefreshCanvas();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyRules();
  void ResizeCanvas(glm::vec2 horizontal, glm::vec2 vertical, bool addSafeArea);
  platform::RectTransform& MakeSafeArea();
  void StopListening();

  platform::Ref<platform::Canvas> canvas_;
  platform::Ref<platform::CanvasScaler> scaler_;
  glm::vec2 baseReferenceResolution_{0.0f};
  platform::Ref<platform::RectTransform> safeArea_;
  std::optional<platform::Event<>::Token> listening_;
  glm::ivec2 laidOutFor_{0};  // the screen size the rules were applied for
};
