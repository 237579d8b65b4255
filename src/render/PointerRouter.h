#pragma once

#include <map>
#include <set>

#include "platform/device/DeviceInput.h"
#include "platform/scene/Object.h"
#include "render/DrawList.h"

namespace platform {
class Button;
class Scene;
}  // namespace platform

namespace render {

// Turns the window's pointer and key inputs (render/SdlInput.h) into the
// engine's input queue and presses the interface's buttons. A mouse is the
// primary pointer button and also a finger (the game is made for touch
// screens); a finger is a touch, and SDL's mouse made up from it only moves
// the pointer. The mouse is finger 0 of the input's touches, real fingers
// count from 1. A press
// and release over the same button is a tap on it, unless held as long as
// the button's long press (Button::PressUp); while
// held, the button shows its pressed tint, and the mouse's button under it
// its highlighted one. While the ad overlay shows, it takes the pointer
// instead of the game, but releases still reach the input so nothing stays
// held. Escape (and a phone's back key) is the back key.
class PointerRouter {
 public:
  explicit PointerRouter(platform::Scene& scene) : scene_(scene) {}

  // Press, Move, Release, Point, Button, Back and Leave; other kinds are
  // not the pointer's.
  void Apply(const platform::DeviceInput& input);

 private:
  // Pointers are the mouse and each finger, by the id they have in the input queue.
  void Press(int pointer, WindowPoint point);
  void Move(int pointer, WindowPoint point);
  void Release(int pointer, WindowPoint point);
  void Hover(platform::Button* button);

  platform::Scene& scene_;
  std::set<int> held_;       // pointers whose press the input has seen
  std::set<int> onOverlay_;  // pointers whose press the ad overlay took
  std::map<int, platform::Ref<platform::Button>> pressed_;
  platform::Ref<platform::Button> hovered_;
};

}  // namespace render
