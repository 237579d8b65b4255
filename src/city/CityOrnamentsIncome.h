#pragma once

#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// On each lamp standard of a decoration set: its flash and its income label
// (an object with a text mesh and an animator with the state
// "OrnamentsIncomeIn").
class CityOrnamentsIncome : public platform::Component {
 public:
  platform::Ref<platform::ParticleEffect> particleSystem;
  platform::Ref<platform::GameObject> IncomeText;
};
