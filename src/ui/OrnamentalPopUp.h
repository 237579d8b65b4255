#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// The decoration shop popup: writes the bonus of the bus's and of the
// streetlamp's current level each time it opens.
class OrnamentalPopUp : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> BusText;
  platform::Ref<platform::Text> TaxiText;  // the streetlamp's speed bonus

  void OnEnable() override;
};
