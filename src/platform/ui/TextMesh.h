#pragma once

#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// A text standing in the world (floating numbers, income labels), centred on
// its object, in the object's x-y plane.
class TextMesh : public Component {
 public:
  std::string text;
  Color color = colors::white;
  float size = 1.0f;  // height of a line in the object's local units
  // Drawn over everything in the world (nothing in it hides the text).
  bool overWorld = false;
  // A rim of this colour round each letter, when not clear.
  Color outline{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
