/*
 * Keeps one shared reference to the panel, set when it wakes or by the first lookup.
 */
#include "core/MainPanelView.h"

#include "core/RememberedInScene.h"
#include "platform/ClassWide.h"

namespace {
platform::ClassWide<platform::Ref<MainPanelView>> instance;
}

MainPanelView* MainPanelView::Instance() {
  return RememberedInScene(*instance);
}

void MainPanelView::Awake() {
  *instance = platform::Ref<MainPanelView>(this);
}
