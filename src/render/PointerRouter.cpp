/*
 * Sends the window's pointer and key inputs either to the ad overlay or to the game's input queue
 * and buttons. The choice is made at the press: the pointer's id goes into onOverlay_ or held_,
 * and its later moves and release follow that set wherever the pointer has gone since. A button
 * found under a press waits in pressed_ until the release, when it learns whether the pointer is
 * still over it.
 */
#include "render/PointerRouter.h"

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

// Window points count y down from the top, screen points up from the bottom: on a screen 960 high,
// y 100 becomes 860.
glm::vec2 ToScreen(WindowPoint point) {
  return {point.x, static_cast<float>(platform::Screen::height()) - point.y};
}

}  // namespace

void PointerRouter::Apply(const platform::DeviceInput& input) {
  using Kind = platform::DeviceInput::Kind;
  switch (input.kind) {
    case Kind::Press:
      Press(input.pointer, input.at);
      return;
    case Kind::Move:
      Move(input.pointer, input.at);
      return;
    case Kind::Release:
      Release(input.pointer, input.at);
      return;
    case Kind::Point:
      if (!AdOverlayCovers(input.at)) Input::QueueMouseMove(ToScreen(input.at));
      return;
    case Kind::Button:
      // The other buttons, and the mouse made up from fingers, only work the pointer.
      if (input.down && AdOverlayCovers(input.at)) return;
      Input::QueueMouseMove(ToScreen(input.at));
      Input::QueueMouseButton(input.pointer, input.down);
      return;
    case Kind::Back:
      // Only the key going down is swallowed, so an Escape already down when an ad appears still
      // gets its key up.
      if (input.down && platform::SimulatedAdNetwork::Current().showing()) return;
      Input::QueueKey(platform::KeyCode::Escape, input.down);
      return;
    case Kind::Leave:
      Hover(nullptr);
      return;
    default:
      return;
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
    button->PressDown();
    pressed_[pointer] = button;
  }
}

void PointerRouter::Move(int pointer, WindowPoint point) {
  if (onOverlay_.contains(pointer)) return;
  const bool held = held_.contains(pointer);
  // A free pointer over the overlay also skips Hover, so the last highlighted button keeps its
  // mark. A held one passes, which keeps a drag going across the overlay.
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
  // Without a press seen earlier there is nothing to end, so the queue gets no Up lacking its
  // Down.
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
  // Erased before PressUp, so the map is not touched after the button has run its own code.
  pressed_.erase(found);
  if (button) {
    button->PressUp(!AdOverlayCovers(point) && platform::ButtonAt(scene_, screen) == button.get());
  }
}

void PointerRouter::Hover(platform::Button* button) {
  // The old button loses its mark before the new one gets it; null just clears.
  if (hovered_ == button) return;
  if (hovered_) hovered_->pointerOver = false;
  hovered_ = button;
  if (button) button->pointerOver = true;
}

}  // namespace render
