/*
 * Each LateUpdate matches the tag to the button's long press; without a button it hides.
 */
#include "content/HeldName.h"

namespace content {

void HeldName::LateUpdate() {
  if (!tag) return;
  const bool held = button && button->longPressed();
  if (tag->activeSelf() != held) tag->SetActive(held);
}

void HeldName::OnDisable() {
  if (tag) tag->SetActive(false);
}

}  // namespace content
