#pragma once

#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// How the shown part of a partly filled image grows with its fill amount.
enum class FillMethod {
  Horizontal,  // from the left edge
  Vertical,    // from the bottom edge
  Radial360,   // clockwise from the top, around the centre
};

// A picture of the user interface, drawn in its object's rectangle.
class Image : public Component {
 public:
  std::string sprite;
  Color color = colors::white;
  std::string material;  // empty: the image's default look
  FillMethod fillMethod = FillMethod::Horizontal;
  float shadow = 0.0f;  // how far a soft shadow under it spreads, in its own units; none at 0

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1; a value that is not a number empties the image.
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace platform
