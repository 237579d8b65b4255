#pragma once

#include <glm/vec2.hpp>

namespace platform {

// One input as the window hands it to the game, before anything in the game
// sees it: what a recording keeps, so that the same inputs drive the same
// frames without a window. Points are window pixels from the top-left
// corner, y down.
struct DeviceInput {
  enum class Kind {
    Press,    // `pointer` put down at `at` (0 the mouse, 1 and up fingers)
    Move,     // `pointer` moved to `at`
    Release,  // `pointer` lifted at `at`
    Point,    // only the pointer position moved to `at` (SDL's mouse made up from fingers)
    Button,   // pointer button `pointer` (1 secondary, 2 middle, or 0 from a finger) `down` at `at`
    Back,     // the back key, `down` or up
    Leave,    // the mouse left the window
    Pause,    // the application went to the background
    Resume,   // and came back
    Resize,   // the window's drawing area is now `width` x `height` pixels
    Quit,     // the window was closed
  };

  Kind kind = Kind::Press;
  int pointer = 0;
  glm::vec2 at{0.0f};
  bool down = false;
  int width = 0;
  int height = 0;

  bool operator==(const DeviceInput&) const = default;
};

}  // namespace platform
