/*
 * Ends a floating number's life: it asks the scene to destroy the object and then drops the
 * matching NumberListPool entry, if there is one.
 */
#include "city/AnimationEventsUtils.h"

#include <algorithm>

#include "city/CitysObjTools.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void AnimationEventsUtils::DestroyEvents() {
  platform::GameObject& number = gameObject();
  number.scene().Destroy(number);
  if (CitysObjTools* tools = CitysObjTools::Instances()) {
    auto& pool = tools->NumberListPool;
    const auto found = std::find(pool.begin(), pool.end(), &number);
    if (found != pool.end()) pool.erase(found);
  }
}
