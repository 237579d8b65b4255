#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Color.h"
#include "platform/ui/ClickEvent.h"

namespace platform {

// The tints of a button in each of its states.
struct ColorBlock {
  Color normalColor = colors::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // seconds from one state's tint to the next
};

// A pressable widget. Taps and the back key reach it through Click(); a
// press held for `longPressSeconds` is a long press, which clicks nothing. Its
// shown tint, which the window multiplies into the button's own image, fades
// to the tint of its current state over the colour block's fade duration.
class Button : public Behaviour {
 public:
  bool interactable = true;
  ColorBlock colors;
  ClickEvent onClick;
  // Set by the window while the pointer is over the button or held down on it.
  bool pointerOver = false;
  bool pointerDown = false;
  // Zero: a press of any length is a tap.
  float longPressSeconds = 0.0f;

  // Runs the click listeners, unless the button is not interactable or not
  // active and enabled.
  void Click();

  // The window's pointer goes down on the button, and up again, `over` it or
  // not: released over it before a long press, the press is a tap (Click).
  void PressDown();
  void PressUp(bool over);
  // Held down for at least `longPressSeconds` of game time.
  bool longPressed() const;

  // The tint of the current state, which the shown tint fades to.
  Color targetColor() const;
  Color shownColor() const { return shown_; }

  void OnEnable() override;
  void Update() override;

 private:
  Color shown_ = colors::white;
  Color fadeFrom_ = colors::white;
  Color fadeTo_ = colors::white;
  float fadeElapsed_ = 0.0f;
  float heldFor_ = 0.0f;
};

}  // namespace platform
