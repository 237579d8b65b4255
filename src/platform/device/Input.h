#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/device/Touch.h"

namespace platform {

// The keys the game reads. A phone's back key arrives as Escape.
enum class KeyCode { Escape };

// What a raw touch event from the window or a script does to its finger.
enum class TouchAction { Down, Move, Up, Cancel };

// The frame's input. The window or the simulation queues raw events as they
// happen and calls BeginFrame before each Scene::Step; BeginFrame turns them
// into this frame's state. "Down" and "up" are true in exactly one frame: a
// release queued in the frame of its press waits for the next frame, so every
// press is also seen held. Pointer buttons: 0 primary, 1 secondary, 2 middle.
// Touches also work the pointer as the engine's mouse made up from touches
// does: the first finger down moves the pointer and holds its primary button.
class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();
  // "Mouse X" and "Mouse Y": the pointer's movement this frame, one unit per
  // ten pixels as the engine's default axis sensitivity has it. In the frame
  // the primary button goes down it counts from the press on, so a press
  // (and a tap) moves nothing that follows a drag.
  static float GetAxis(const std::string& axisName);

  // Fingers down this frame, in the order they were put down, with those
  // lifted or cancelled this frame last seen in their final phase.
  static int touchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();

  static void QueueKey(KeyCode key, bool down);
  static void QueueMouseButton(int button, bool down);
  static void QueueMouseMove(glm::vec2 position);
  static void QueueTouch(int fingerId, TouchAction action, glm::vec2 position);
  static void BeginFrame();
};

}  // namespace platform
