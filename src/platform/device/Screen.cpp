/*
 * Keeps the screen's size and safe area in one shared state, starting from a default size that is
 * safe throughout.
 */
#include "platform/device/Screen.h"

#include <string>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"

namespace platform {

namespace {
// A portrait phone of ordinary shape until the window or the simulation says otherwise.
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct ScreenState {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  ScreenRect safeArea{0.0f, 0.0f, kDefaultWidth, kDefaultHeight};
};
ClassWide<ScreenState> state;
}  // namespace

int Screen::width() {
  return state->width;
}
int Screen::height() {
  return state->height;
}
ScreenRect Screen::safeArea() {
  return state->safeArea;
}

void Screen::SetSize(int width, int height) {
  // A rejected size leaves both the old size and the old safe area in place, so width and height
  // stay above 0.
  if (width <= 0 || height <= 0) {
    Log::Error("Screen size " + std::to_string(width) + " x " + std::to_string(height) +
               " ignored: both sides must be above 0");
    return;
  }
  state->width = width;
  state->height = height;
  // Because this overwrites the safe area, SetSafeArea has to come after SetSize for its area to
  // last.
  state->safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(const ScreenRect& area) {
  state->safeArea = area;
}

}  // namespace platform
