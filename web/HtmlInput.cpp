/*
 * Turns browser events into engine inputs, scaling positions from CSS pixels to canvas pixels.
 * Mouse and Key keep no state and return nothing for events the game has no use for. Touch records
 * in fingers_ which pointer number a touch got at its start, so its moves and its release carry
 * the same number.
 */
#include "HtmlInput.h"

#include <algorithm>
#include <cstring>

namespace web {

namespace {

using platform::DeviceInput;
using Kind = DeviceInput::Kind;

// Fingers are numbered from one above this, so a touch never shares the mouse's pointer.
constexpr int kMouse = 0;

}  // namespace

std::optional<DeviceInput> HtmlInput::Mouse(int type, const EmscriptenMouseEvent& event,
                                            glm::vec2 pixelsPerPoint) const {
  const glm::vec2 at = glm::vec2(event.targetX, event.targetY) * pixelsPerPoint;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      return DeviceInput{.kind = Kind::Move, .pointer = kMouse, .at = at};
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
      return DeviceInput{.kind = Kind::Leave};
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
    case EMSCRIPTEN_EVENT_MOUSEUP: {
      const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
      // The page's buttons: 0 main, 1 middle, 2 secondary.
      if (event.button == 0) {
        return DeviceInput{.kind = down ? Kind::Press : Kind::Release, .pointer = kMouse, .at = at};
      }
      // The numbers swap here: page button 2 becomes pointer 1, and page button 1 becomes pointer
      // 2.
      if (event.button == 1 || event.button == 2) {
        return DeviceInput{
            .kind = Kind::Button, .pointer = event.button == 2 ? 1 : 2, .at = at, .down = down};
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::vector<DeviceInput> HtmlInput::Touch(int type, const EmscriptenTouchEvent& event,
                                          glm::vec2 pixelsPerPoint) {
  std::vector<DeviceInput> inputs;
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event.touches[i];
    // The event also lists fingers that are down but did nothing; passing them on would repeat old
    // input.
    if (!touch.isChanged) continue;
    const glm::vec2 at = glm::vec2(touch.targetX, touch.targetY) * pixelsPerPoint;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      inputs.push_back({.kind = Kind::Press, .pointer = NewFinger(touch.identifier), .at = at});
      continue;
    }
    const auto known = fingers_.find(touch.identifier);
    // A touch with no recorded start has no pointer number, so it is dropped.
    if (known == fingers_.end()) continue;
    const int pointer = known->second;
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      inputs.push_back({.kind = Kind::Move, .pointer = pointer, .at = at});
      continue;
    }
    // An ended or cancelled touch lifts its finger where it was last.
    fingers_.erase(known);
    inputs.push_back({.kind = Kind::Release, .pointer = pointer, .at = at});
  }
  return inputs;
}

std::optional<DeviceInput> HtmlInput::Key(int type, const EmscriptenKeyboardEvent& event) {
  // Auto-repeat is dropped, so a held key counts as one press.
  if (std::strcmp(event.key, "Escape") != 0 || event.repeat) return std::nullopt;
  return DeviceInput{.kind = Kind::Back, .down = type == EMSCRIPTEN_EVENT_KEYDOWN};
}

int HtmlInput::NewFinger(long identifier) {
  // Finds the lowest free number: with 1 and 3 held, the new finger gets 2.
  int id = kMouse + 1;
  while (std::ranges::any_of(fingers_, [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  fingers_[identifier] = id;
  return id;
}

}  // namespace web
