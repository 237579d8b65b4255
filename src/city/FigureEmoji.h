#pragma once

#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Behaviour.h"

// On a figure tagged "Player": the emoji it shows when the cleaner passes,
// telling whether the garbage upgrade has reached its top.
class FigureEmoji : public platform::Behaviour {
 public:
  // The last one created.
  static FigureEmoji* Instances();

  platform::Ref<platform::ParticleEffect> ps;
  // The effect whose particle picture shows the emoji.
  platform::Ref<platform::ParticleEffect> systemRenderer;

  void ShowEmoji();

  void Awake() override;
};
