#pragma once

namespace platform {

// An area of the screen in pixels, measured from its bottom-left corner.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool operator==(const ScreenRect&) const = default;
};

// The device's screen, set by the window or the simulation. Screen points
// count pixels from the bottom-left corner, x to the right and y up.
class Screen {
 public:
  static int width();
  static int height();
  // The part of the screen clear of notches and rounded corners; the whole
  // screen unless one was set.
  static ScreenRect safeArea();

  // A new size also makes the whole screen the safe area again.
  static void SetSize(int width, int height);
  static void SetSafeArea(const ScreenRect& area);
};

}  // namespace platform
