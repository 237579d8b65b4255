#pragma once

#include <map>
#include <optional>
#include <vector>

#include <emscripten/html5.h>
#include <glm/vec2.hpp>

#include "platform/device/DeviceInput.h"

namespace web {

// The page's mouse, touch and key events in the engine's form, points in
// canvas pixels (`pixelsPerPoint` CSS pixels' worth each): the left button
// is pointer 0, each finger the lowest number from 1 that no other finger
// holds, as phones number them; Escape is the back key.
class HtmlInput {
 public:
  std::optional<platform::DeviceInput> Mouse(int type, const EmscriptenMouseEvent& event,
                                             glm::vec2 pixelsPerPoint) const;
  std::vector<platform::DeviceInput> Touch(int type, const EmscriptenTouchEvent& event,
                                           glm::vec2 pixelsPerPoint);
  static std::optional<platform::DeviceInput> Key(int type, const EmscriptenKeyboardEvent& event);

 private:
  int NewFinger(long identifier);

  std::map<long, int> fingers_;
};

}  // namespace web
