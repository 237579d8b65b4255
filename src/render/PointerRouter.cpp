#include "render/PointerRouter.h"

#include <algorithm>
#include <optional>

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiHitTest.h"
#include "render/AdOverlay.h"

namespace render {

namespace {

using platform::Input;

constexpr int kMouse = 0;

glm::vec2 ToScreen(WindowPoint point) {
  return {point.x, static_cast<float>(platform::Screen::height()) - point.y};
}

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

}  // namespace

void PointerRouter::Handle(const SDL_Event& event, glm::vec2 pixelsPerPoint) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouse(event, pixelsPerPoint);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.type, event.tfinger);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!IsBackKey(event.key.keysym.sym)) return;
      if (event.type == SDL_KEYDOWN && platform::SimulatedAdNetwork::Current().showing()) return;
      Input::QueueKey(platform::KeyCode::Escape, event.type == SDL_KEYDOWN);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Hover(nullptr);
      return;
    default:
      return;
  }
}

void PointerRouter::HandleMouse(const SDL_Event& event, glm::vec2 pixelsPerPoint) {
  if (event.type == SDL_MOUSEMOTION) {
    const WindowPoint at = WindowPoint(event.motion.x, event.motion.y) * pixelsPerPoint;
    if (event.motion.which != SDL_TOUCH_MOUSEID) {
      Move(kMouse, at);
    } else if (!AdOverlayCovers(at)) {
      Input::QueueMouseMove(ToScreen(at));
    }
    return;
  }
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const WindowPoint at = WindowPoint(event.button.x, event.button.y) * pixelsPerPoint;
  const std::optional<int> button = PointerButton(event.button.button);
  if (!button) return;
  if (event.button.which != SDL_TOUCH_MOUSEID && *button == 0) {
    down ? Press(kMouse, at) : Release(kMouse, at);
  } else if (!down || !AdOverlayCovers(at)) {
    // The other buttons, and the mouse made up from fingers, only work the pointer.
    Input::QueueMouseMove(ToScreen(at));
    Input::QueueMouseButton(*button, down);
  }
}

void PointerRouter::HandleFinger(Uint32 type, const SDL_TouchFingerEvent& finger) {
  // SDL gives finger positions as fractions of the window.
  const WindowPoint at = WindowPoint(finger.x, finger.y) *
                         glm::vec2(platform::Screen::width(), platform::Screen::height());
  if (type == SDL_FINGERDOWN) {
    Press(NewFinger(finger.fingerId), at);
    return;
  }
  const auto known = fingers_.find(finger.fingerId);
  if (known == fingers_.end()) return;
  const int pointer = known->second;
  if (type == SDL_FINGERMOTION) {
    Move(pointer, at);
  } else {
    fingers_.erase(known);
    Release(pointer, at);
  }
}

void PointerRouter::Press(int pointer, WindowPoint point) {
  if (AdOverlayCovers(point)) {
    onOverlay_.insert(pointer);
    return;
  }
  const glm::vec2 screen = ToScreen(point);
  if (pointer == kMouse) {
    Input::QueueMouseMove(screen);
    Input::QueueMouseButton(0, true);
  }
  Input::QueueTouch(pointer, platform::TouchAction::Down, screen);
  held_.insert(pointer);
  platform::Button* button = platform::ButtonAt(scene_, screen);
  if (pointer == kMouse) Hover(button);
  if (button) {
    button->pointerDown = true;
    pressed_[pointer] = button;
  }
}

void PointerRouter::Move(int pointer, WindowPoint point) {
  if (onOverlay_.contains(pointer)) return;
  const bool held = held_.contains(pointer);
  if (!held && AdOverlayCovers(point)) return;
  const glm::vec2 screen = ToScreen(point);
  if (pointer == kMouse) {
    Input::QueueMouseMove(screen);
    Hover(platform::ButtonAt(scene_, screen));
  }
  if (held) Input::QueueTouch(pointer, platform::TouchAction::Move, screen);
}

void PointerRouter::Release(int pointer, WindowPoint point) {
  if (onOverlay_.erase(pointer) > 0) {
    TapAdOverlay(point);
    return;
  }
  if (held_.erase(pointer) == 0) return;
  const glm::vec2 screen = ToScreen(point);
  if (pointer == kMouse) {
    Input::QueueMouseMove(screen);
    Input::QueueMouseButton(0, false);
  }
  Input::QueueTouch(pointer, platform::TouchAction::Up, screen);
  const auto found = pressed_.find(pointer);
  if (found == pressed_.end()) return;
  const platform::Ref<platform::Button> button = found->second;
  pressed_.erase(found);
  if (!button) return;
  button->pointerDown = false;
  if (!AdOverlayCovers(point) && platform::ButtonAt(scene_, screen) == button.get()) {
    button->Click();
  }
}

void PointerRouter::Hover(platform::Button* button) {
  if (hovered_ == button) return;
  if (hovered_) hovered_->pointerOver = false;
  hovered_ = button;
  if (button) button->pointerOver = true;
}

int PointerRouter::NewFinger(SDL_FingerID finger) {
  // The lowest number no other finger holds, as phones number fingers.
  int id = kMouse + 1;
  while (std::ranges::any_of(fingers_, [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  fingers_[finger] = id;
  return id;
}

}  // namespace render
