/*
 * Destroys the floating number and drops its entry from NumberListPool, found by address, so that
 * the list keeps no destroyed number; without a CityObjTools only the scene changes.
 */
#include "city/AnimationEventsUtils.h"

#include <algorithm>

#include "city/CityObjTools.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void AnimationEventsUtils::DestroyEvents() {
  platform::GameObject& number = gameObject();
  number.scene().Destroy(number);
  if (CityObjTools* tools = CityObjTools::Instances()) {
    auto& pool = tools->NumberListPool;
    const auto found = std::find(pool.begin(), pool.end(), &number);
    if (found != pool.end()) pool.erase(found);
  }
}
