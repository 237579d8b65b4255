#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Color.h"

namespace content {

// On a captioned button whose face changes with whether it can be tapped:
// its caption and icon take the ink that reads on the face shown, dark on a
// bright face, light on its dimmed one.
class CaptionInk : public platform::Behaviour {
 public:
  platform::Color tappable = platform::colors::black;
  platform::Color greyed = platform::colors::white;

  void LateUpdate() override;
};

}  // namespace content
