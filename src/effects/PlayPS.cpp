/*
 * Chooses an emoji picture by comparing the garbage level with the current maximum, then plays the
 * effect. Awake records the component that Instances later returns.
 */
#include "effects/PlayPS.h"

#include "city/CitysObjTools.h"
#include "core/MainPanelController.h"
#include "platform/ClassWide.h"

namespace {
platform::ClassWide<platform::Ref<PlayPS>> instances;
}

PlayPS* PlayPS::Instances() {
  return instances->get();
}

void PlayPS::Awake() {
  *instances = platform::Ref<PlayPS>(this);
}

void PlayPS::PlayPs() {
  MainPanelController& progression = MainPanelController::Instance();
  // Equality alone selects picture 0; a level on either side of the maximum gets picture 1.
  const bool atTop =
      progression.m_iCurrentMaxLevel() == static_cast<float>(progression.m_iGarbagelv());
  if (systemRenderer) {
    if (CitysObjTools* tools = CitysObjTools::Instances()) {
      systemRenderer->picture = tools->emoji.at(atTop ? 0 : 1);
    }
  }
  if (ps) ps->Play();
}
