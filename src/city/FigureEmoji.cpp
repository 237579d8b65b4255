/*
 * Picks a picture by comparing the garbage level with its top, then plays the effect. Entry 0 of
 * the city's emoji list means the top is reached, entry 1 that it is not.
 */
#include "city/FigureEmoji.h"

#include "city/CityObjTools.h"
#include "core/PlayerProgress.h"
#include "platform/ClassWide.h"

namespace {
platform::ClassWide<platform::Ref<FigureEmoji>> instances;
}

FigureEmoji* FigureEmoji::Instances() {
  return instances->get();
}

void FigureEmoji::Awake() {
  *instances = platform::Ref<FigureEmoji>(this);
}

void FigureEmoji::ShowEmoji() {
  PlayerProgress& progression = PlayerProgress::Instance();
  const bool atTop =
      progression.TopUpgradeLevel() == static_cast<float>(progression.GarbageLevel());
  // Without a renderer or CityObjTools the picture stays as it was, and ps still plays.
  if (systemRenderer) {
    if (CityObjTools* tools = CityObjTools::Instances()) {
      systemRenderer->picture = tools->emoji.at(atTop ? 0 : 1);
    }
  }
  if (ps) ps->Play();
}
