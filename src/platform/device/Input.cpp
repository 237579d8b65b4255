#include "platform/device/Input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"

namespace platform {

namespace {

constexpr int kKeyCount = 1;
constexpr int kButtonCount = 3;
constexpr float kAxisPerPixel = 0.1f;

struct Switch {
  bool held = false;
  bool down = false;  // this frame
  bool up = false;    // this frame
};

struct RawEvent {
  enum class Kind { Key, Button, Move, Touch } kind;
  int id = 0;  // key, button or finger
  bool down = false;
  TouchAction action = TouchAction::Down;
  glm::vec2 position{0.0f};

  bool sameTarget(const RawEvent& other) const { return kind == other.kind && id == other.id; }
};

struct InputState {
  std::vector<RawEvent> queued;
  std::array<Switch, kKeyCount> keys;
  std::array<Switch, kButtonCount> buttons;
  glm::vec2 pointer{0.0f};
  bool pointerKnown = false;
  glm::vec2 pointerMotion{0.0f};
  std::vector<Touch> touches;
  // The finger that works the pointer as a mouse would.
  std::optional<int> pointerFinger;
};
ClassWide<InputState> state;

// Applies a press or release; false when it must wait for the next frame
// because the switch already changed in this one.
bool Flip(Switch& s, bool down) {
  if (down) {
    if (s.held) return true;  // a key repeat
    if (s.up) return false;
    s.held = s.down = true;
    return true;
  }
  if (!s.held) return true;
  if (s.down) return false;
  s.held = false;
  s.up = true;
  return true;
}

// The primary button going down: the pointer's way to the press point in
// this frame is no drag, so its movement counts from the press on.
bool PressPrimary() {
  const bool wasHeld = state->buttons[0].held;
  if (!Flip(state->buttons[0], true)) return false;
  if (!wasHeld) state->pointerMotion = glm::vec2(0.0f);
  return true;
}

Touch* FindTouch(int fingerId) {
  for (Touch& touch : state->touches) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

bool Finished(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void MoveTouch(Touch& touch, glm::vec2 position) {
  if (touch.phase != TouchPhase::Began && position != touch.position) {
    touch.deltaPosition += position - touch.position;
    touch.phase = TouchPhase::Moved;
  }
  touch.position = position;
}

void MovePointer(glm::vec2 position) {
  if (state->pointerKnown) state->pointerMotion += position - state->pointer;
  state->pointer = position;
  state->pointerKnown = true;
}

// False when the event must wait for the next frame: the finger was put down
// in this frame and is lifted, or was lifted in this frame and is put down.
// A finger put down while no other works the pointer works it until it is
// lifted: the pointer jumps to it (no movement), follows it and its primary
// button is held, as a mouse made up from touches.
bool ApplyTouch(const RawEvent& event) {
  Touch* touch = FindTouch(event.id);
  if (!touch) {
    if (event.action != TouchAction::Down) return true;
    const bool drivesPointer = !state->pointerFinger;
    if (drivesPointer && !PressPrimary()) return false;
    state->touches.push_back({event.id, event.position, glm::vec2(0.0f), TouchPhase::Began});
    if (drivesPointer) {
      state->pointerFinger = event.id;
      state->pointer = event.position;
      state->pointerKnown = true;
    }
    return true;
  }
  if (Finished(*touch)) return false;
  const bool drivesPointer = state->pointerFinger == event.id;
  switch (event.action) {
    case TouchAction::Down:
    case TouchAction::Move:
      MoveTouch(*touch, event.position);
      if (drivesPointer) MovePointer(event.position);
      return true;
    case TouchAction::Up:
    case TouchAction::Cancel:
      if (touch->phase == TouchPhase::Began) return false;
      if (drivesPointer && !Flip(state->buttons[0], false)) return false;
      MoveTouch(*touch, event.position);
      touch->phase = event.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      if (drivesPointer) {
        MovePointer(event.position);
        state->pointerFinger.reset();
      }
      return true;
  }
  return true;
}

bool Apply(const RawEvent& event) {
  switch (event.kind) {
    case RawEvent::Kind::Key:
      return Flip(state->keys[event.id], event.down);
    case RawEvent::Kind::Button:
      if (event.id == 0 && event.down) return PressPrimary();
      return Flip(state->buttons[event.id], event.down);
    case RawEvent::Kind::Move:
      MovePointer(event.position);
      return true;
    case RawEvent::Kind::Touch:
      return ApplyTouch(event);
  }
  return true;
}

void StartFrame() {
  for (Switch& s : state->keys) s.down = s.up = false;
  for (Switch& s : state->buttons) s.down = s.up = false;
  state->pointerMotion = glm::vec2(0.0f);
  std::erase_if(state->touches, Finished);
  for (Touch& touch : state->touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0.0f);
  }
}

bool ValidButton(int button) {
  return button >= 0 && button < kButtonCount;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
  return state->keys[static_cast<int>(key)].down;
}
bool Input::GetKey(KeyCode key) {
  return state->keys[static_cast<int>(key)].held;
}
bool Input::GetKeyUp(KeyCode key) {
  return state->keys[static_cast<int>(key)].up;
}

bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && state->buttons[button].down;
}
bool Input::GetMouseButton(int button) {
  return ValidButton(button) && state->buttons[button].held;
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && state->buttons[button].up;
}
glm::vec2 Input::mousePosition() {
  return state->pointer;
}

float Input::GetAxis(const std::string& axisName) {
  if (axisName == "Mouse X") return state->pointerMotion.x * kAxisPerPixel;
  if (axisName == "Mouse Y") return state->pointerMotion.y * kAxisPerPixel;
  Log::Error("Input axis \"" + axisName + "\" is not set up (known: \"Mouse X\", \"Mouse Y\")");
  return 0.0f;
}

int Input::touchCount() {
  return static_cast<int>(state->touches.size());
}

const Touch& Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index) + " of " +
                            std::to_string(touchCount()));
  }
  return state->touches[index];
}

const std::vector<Touch>& Input::touches() {
  return state->touches;
}

void Input::QueueKey(KeyCode key, bool down) {
  state->queued.push_back({.kind = RawEvent::Kind::Key, .id = static_cast<int>(key), .down = down});
}

void Input::QueueMouseButton(int button, bool down) {
  if (!ValidButton(button)) {
    Log::Error("Input: pointer button " + std::to_string(button) + " ignored (0 to " +
               std::to_string(kButtonCount - 1) + ")");
    return;
  }
  state->queued.push_back({.kind = RawEvent::Kind::Button, .id = button, .down = down});
}

void Input::QueueMouseMove(glm::vec2 position) {
  state->queued.push_back({.kind = RawEvent::Kind::Move, .position = position});
}

void Input::QueueTouch(int fingerId, TouchAction action, glm::vec2 position) {
  state->queued.push_back(
      {.kind = RawEvent::Kind::Touch, .id = fingerId, .action = action, .position = position});
}

void Input::BeginFrame() {
  StartFrame();
  std::vector<RawEvent> waiting;
  for (const RawEvent& event : state->queued) {
    // Once one event of a key, button or finger waits, the later ones wait
    // behind it so that their order holds.
    const bool blocked = std::any_of(waiting.begin(), waiting.end(),
                                     [&](const RawEvent& w) { return w.sameTarget(event); });
    if (blocked || !Apply(event)) waiting.push_back(event);
  }
  state->queued = std::move(waiting);
}

}  // namespace platform
