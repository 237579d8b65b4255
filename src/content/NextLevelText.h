#pragma once

#include "platform/scene/Behaviour.h"

namespace content {

// On a label of the level-up popup: the level that claiming reaches, as
// "LV.13!".
class NextLevelText : public platform::Behaviour {
 public:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace content
