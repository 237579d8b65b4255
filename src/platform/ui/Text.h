#pragma once

#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// Where a text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text label of the user interface, drawn in its object's rectangle.
class Text : public Component {
 public:
  std::string text;
  Color color = colors::black;
  int fontSize = 14;  // in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace platform
