/*
 * Turns one SDL event into at most one DeviceInput, choosing by event type and handing pointer
 * events to Mouse or Finger, which give positions in window pixels. The only state kept between
 * calls is fingers_, which maps SDL's finger ids to small pointer numbers. A finger going down
 * adds an entry, motion reads it and lifting removes it, so one object must see all of a finger's
 * events in order.
 */
#include "render/SdlInput.h"

#include <algorithm>

#include "platform/device/Screen.h"

namespace render {

namespace {

using platform::DeviceInput;
using Kind = DeviceInput::Kind;

// Fingers are numbered from one above this, so the mouse and a finger never share a pointer
// number.
constexpr int kMouse = 0;

// SDL counts the middle button before the right one, while here the right is 1 and the middle 2,
// so the numbers are mapped one by one.
std::optional<int> PointerButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return std::nullopt;
  }
}

bool IsBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

std::optional<DeviceInput> WindowChange(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_LEAVE:
      return DeviceInput{.kind = Kind::Leave};
    case SDL_WINDOWEVENT_MINIMIZED:
      return DeviceInput{.kind = Kind::Pause};
    case SDL_WINDOWEVENT_RESTORED:
      // Also sent when a maximised window returns to its size; the game
      // resumes only from a pause.
      return DeviceInput{.kind = Kind::Resume};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DeviceInput> SdlInput::Translate(const SDL_Event& event, glm::vec2 pixelsPerPoint) {
  switch (event.type) {
    case SDL_QUIT:
      return DeviceInput{.kind = Kind::Quit};
    case SDL_WINDOWEVENT:
      return WindowChange(event.window);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return Mouse(event, pixelsPerPoint);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return Finger(event.type, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!IsBackKey(event.key.keysym.sym)) return std::nullopt;
      return DeviceInput{.kind = Kind::Back, .down = event.type == SDL_KEYDOWN};
    default:
      return std::nullopt;
  }
}

std::optional<DeviceInput> SdlInput::Mouse(const SDL_Event& event, glm::vec2 pixelsPerPoint) {
  if (event.type == SDL_MOUSEMOTION) {
    const glm::vec2 at = glm::vec2(event.motion.x, event.motion.y) * pixelsPerPoint;
    // SDL can mimic a mouse from touches. The finger's own events already give the Move, so the
    // mimicked motion becomes a Point and not a second moving pointer.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return DeviceInput{.kind = Kind::Point, .at = at};
    return DeviceInput{.kind = Kind::Move, .pointer = kMouse, .at = at};
  }
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const glm::vec2 at = glm::vec2(event.button.x, event.button.y) * pixelsPerPoint;
  const std::optional<int> button = PointerButton(event.button.button);
  if (!button) return std::nullopt;
  // Only a real mouse's left button presses as a pointer. Other buttons, and clicks mimicked from
  // a touch, become Button inputs, whose pointer field holds the button number instead.
  if (event.button.which != SDL_TOUCH_MOUSEID && *button == 0) {
    return DeviceInput{.kind = down ? Kind::Press : Kind::Release, .pointer = kMouse, .at = at};
  }
  return DeviceInput{.kind = Kind::Button, .pointer = *button, .at = at, .down = down};
}

std::optional<DeviceInput> SdlInput::Finger(Uint32 type, const SDL_TouchFingerEvent& finger) {
  // SDL gives finger positions as fractions of the window.
  const glm::vec2 at = glm::vec2(finger.x, finger.y) *
                       glm::vec2(platform::Screen::width(), platform::Screen::height());
  if (type == SDL_FINGERDOWN) {
    return DeviceInput{.kind = Kind::Press, .pointer = NewFinger(finger.fingerId), .at = at};
  }
  const auto known = fingers_.find(finger.fingerId);
  // A motion or lift whose press was not recorded has no number to report, so it is dropped.
  if (known == fingers_.end()) return std::nullopt;
  const int pointer = known->second;
  if (type == SDL_FINGERMOTION)
    return DeviceInput{.kind = Kind::Move, .pointer = pointer, .at = at};
  // The number was copied out first because erasing ends the iterator's life. It is free again for
  // the next finger.
  fingers_.erase(known);
  return DeviceInput{.kind = Kind::Release, .pointer = pointer, .at = at};
}

int SdlInput::NewFinger(SDL_FingerID finger) {
  // The lowest number no other finger holds, as phones number fingers.
  int id = kMouse + 1;
  // With 1, 2 and 3 held, lifting 2 makes the next finger 2 again, while the others keep their
  // numbers.
  while (std::ranges::any_of(fingers_, [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  fingers_[finger] = id;
  return id;
}

}  // namespace render
