#include "services/ScenesManager.h"

#include "platform/ClassWide.h"

namespace {
platform::ClassWide<platform::Ref<ScenesManager>> instances;
}

ScenesManager* ScenesManager::Instances() {
  return instances->get();
}

// At creation this follows Awake, so it also covers the first showing.
void ScenesManager::OnEnable() {
  *instances = platform::Ref<ScenesManager>(this);
}
