/*
 * Keeps the last awakened target in one class-wide reference, where CoinsAnim looks when it has no
 * target set.
 */
#include "ui/CoinsAnimTarget.h"

#include "platform/ClassWide.h"

namespace {
platform::ClassWide<platform::Ref<CoinsAnimTarget>> instances;
}

CoinsAnimTarget* CoinsAnimTarget::Instances() {
  return instances->get();
}

void CoinsAnimTarget::Awake() {
  *instances = platform::Ref<CoinsAnimTarget>(this);
}

void CoinsAnimTarget::StartShake() {
  if (shakeAnim) shakeAnim->StartShake();
}
