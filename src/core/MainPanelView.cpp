#include "core/MainPanelView.h"

#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"

namespace {
platform::ClassWide<platform::Ref<MainPanelView>> instance;
}

MainPanelView* MainPanelView::Instance() {
  if (!*instance) {
    if (platform::Scene* scene = platform::Scene::Active()) {
      *instance = platform::Ref<MainPanelView>(scene->FindObjectOfType<MainPanelView>(true));
    }
  }
  return instance->get();
}

void MainPanelView::Awake() {
  *instance = platform::Ref<MainPanelView>(this);
}
