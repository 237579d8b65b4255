#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/Event.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
}  // namespace platform

// Decides from the device model and the screen shape how the user interface
// is fitted to tall and notched screens; the SafeArea* components apply it.
// Paddings are in reference-resolution units of the canvas.
class SafeAreaController {
 public:
  static SafeAreaController& Instance();

  // Raised by Init when it has set device-specific values.
  platform::Event<> SafeAreaInitDoneEvent;

  glm::vec2 iPhoneXHorizontalDefaultPadding{0.0f, 0.0f};
  glm::vec2 iPhoneXVerticalDefaultPadding{110.0f, 110.0f};
  float iPhoneVerticalFieldOfView = 60.0f;
  float defaultDownScaleMultiplier = 1.0f;
  glm::vec2 iphone7OrIsIphone6PAdapter{1242.0f, 2208.0f};
  glm::vec2 iphone7POrIphone6PErrorPos{1080.0f, 1920.0f};
  float wideProportion = 0.0f;
  float heightProportion = 0.0f;
  float leftProportion = 0.0f;
  float bottomProportion = 0.0f;

  // Each reads the set value, else its default.
  glm::vec2 iPhoneXHorizontalPadding() const;  // left (x), right (y)
  void iPhoneXHorizontalPadding(glm::vec2 padding) { horizontalPadding_ = padding; }
  glm::vec2 iPhoneXVerticalPadding() const;  // top (x), bottom (y)
  void iPhoneXVerticalPadding(glm::vec2 padding) { verticalPadding_ = padding; }
  float DownScaleMultiplier() const;
  void DownScaleMultiplier(float multiplier) { downScaleMultiplier_ = multiplier; }

  // Device rules, kept for the process once read unless noted.
  bool IsOppoR15();
  bool IsVivoX21();
  bool IsVivoY85();
  bool IsHuaweiP20();
  bool IsPhoneWithEars();  // worked out on each read
  bool IsIphoneX();
  bool IsIphoneXs();
  bool IsIphone8();
  bool IsIphone8Plus();
  bool IsIphone7OrIsIphone6P() const;  // worked out on each read
  // Width / height at most 0.56: a 9:16 screen (0.5625) is not wide. Worked
  // out on each read.
  bool IsWideDevice() const;
  glm::vec2 Iphone7OrIsIphone6PAdapter() const;  // worked out on each read

  // The last start-up step.
  void Inits();
  void Init();

  // Scales a rectangle from the 1080 x 1920 space to the 1242 x 2208 space, on
  // the models of IsIphone7OrIsIphone6P only.
  void GetRealPosition(float& left, float& bottom, float& width, float& height);
  // The screen placement of a user-interface rectangle; `bottom` is left as
  // passed. False without a camera or a canvas.
  bool GetUGUIToScreenPos(const platform::Camera* camera, const platform::RectTransform& rect,
                          const platform::Canvas* canvas, float& left, float& bottom, float& width,
                          float& height, bool isCenter);

 private:
  std::optional<glm::vec2> horizontalPadding_;
  std::optional<glm::vec2> verticalPadding_;
  std::optional<float> downScaleMultiplier_;
  std::optional<bool> isOppoR15_;
  std::optional<bool> isVivoX21_;
  std::optional<bool> isVivoY85_;
  std::optional<bool> isHuaweiP20_;
  std::optional<bool> isIphoneX_;
  std::optional<bool> isIphoneXs_;
  std::optional<bool> isIphone8_;
  std::optional<bool> isIphone8Plus_;
};
