#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Builders of user-interface elements on the 1080 x 1920 reference canvas.
namespace content {

inline constexpr glm::vec2 kReferenceCanvas{1080.0f, 1920.0f};

// Where an element sits: its centre's offset from an anchor point of the
// parent's rectangle (fractions, 0,0 lower left), and its size.
struct Place {
  glm::vec2 anchor{0.5f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{100.0f};
};

platform::GameObject& Element(platform::GameObject& parent, std::string name, const Place& place);
// An element covering the whole of its parent.
platform::GameObject& Filler(platform::GameObject& parent, std::string name);

platform::Image& Picture(platform::GameObject& element, std::string sprite, platform::Color color);
platform::Text& Label(platform::GameObject& element, std::string text, int fontSize,
                      platform::Color color = platform::colors::white);

// A pictured button whose first child is its caption, filling it.
platform::Button& CaptionedButton(platform::GameObject& parent, std::string name,
                                  const Place& place, platform::Color face, std::string caption,
                                  std::function<void()> onClick);

// A small round marker on the upper right of `button`'s object (its next child).
platform::GameObject& Badge(platform::Button& button, std::string name, platform::Color color);

}  // namespace content
