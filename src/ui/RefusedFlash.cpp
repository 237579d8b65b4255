/*
 * Lends the price text a warning colour for `kSeconds`, with `left_` as the running countdown.
 */
#include "ui/RefusedFlash.h"

#include "effects/Shake.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

void RefusedFlash::Flash() {
  auto* text = gameObject().GetComponent<platform::Text>();
  if (text) {
    // A repeated refusal must not save the warning colour as the one to restore.
    if (left_ <= 0.0f) before_ = text->color;
    text->color = color;
  }
  left_ = kSeconds;
  if (Shake* shake = gameObject().GetComponent<Shake>()) shake->StartShake();
}

void RefusedFlash::Update() {
  if (left_ <= 0.0f) return;
  left_ -= platform::Time::deltaTime();
  if (left_ > 0.0f) return;
  if (auto* text = gameObject().GetComponent<platform::Text>()) text->color = before_;
}
