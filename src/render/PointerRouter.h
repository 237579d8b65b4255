#pragma once

#include <map>
#include <set>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/scene/Object.h"
#include "render/DrawList.h"

namespace platform {
class Button;
class Scene;
}  // namespace platform

namespace render {

// Turns the window's pointer, finger and key events into the engine's input
// queue and presses the interface's buttons. A mouse is the primary pointer
// button and also a finger (the game is made for touch screens); a finger is
// a touch, and SDL's mouse made up from it only moves the pointer. The mouse
// is finger 0 of the input's touches, real fingers count from 1. A press
// and release over the same button is a tap on it (Button::Click); while
// held, the button shows its pressed tint, and the mouse's button under it
// its highlighted one. While the ad overlay shows, it takes the pointer
// instead of the game, but releases still reach the input so nothing stays
// held. Escape (and a phone's back key) is the back key.
class PointerRouter {
 public:
  explicit PointerRouter(platform::Scene& scene) : scene_(scene) {}

  // `pixelsPerPoint`: window pixels per unit of SDL's mouse coordinates
  // (above 1 on high-density displays).
  void Handle(const SDL_Event& event, glm::vec2 pixelsPerPoint);

 private:
  void HandleMouse(const SDL_Event& event, glm::vec2 pixelsPerPoint);
  void HandleFinger(Uint32 type, const SDL_TouchFingerEvent& finger);
  // Pointers are the mouse and each finger, by the id they have in the input queue.
  void Press(int pointer, WindowPoint point);
  void Move(int pointer, WindowPoint point);
  void Release(int pointer, WindowPoint point);
  void Hover(platform::Button* button);
  int NewFinger(SDL_FingerID finger);

  platform::Scene& scene_;
  std::set<int> held_;       // pointers whose press the input has seen
  std::set<int> onOverlay_;  // pointers whose press the ad overlay took
  std::map<int, platform::Ref<platform::Button>> pressed_;
  platform::Ref<platform::Button> hovered_;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace render
