#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

// The remembered `T`, or else the first one in the active scene (inactive ones
// too), remembered from then on: so that a class asked for before its object
// has woken is still found.
template <class T>
T* RememberedInScene(platform::Ref<T>& remembered) {
  if (!remembered) {
    if (platform::Scene* scene = platform::Scene::Active()) {
      remembered = platform::Ref<T>(scene->FindObjectOfType<T>(true));
    }
  }
  return remembered.get();
}
