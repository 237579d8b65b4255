/*
 * Each LateUpdate picks one of two inks from the button's interactable flag and writes it to the
 * text on the "Label" child and on that child's "Icon", if they have any.
 */
#include "content/CaptionInk.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

void CaptionInk::LateUpdate() {
  const auto* button = gameObject().GetComponent<platform::Button>();
  platform::GameObject* caption = gameObject().FindChild("Label");
  if (!button || !caption) return;
  const platform::Color& ink = button->interactable ? tappable : greyed;
  if (auto* text = caption->GetComponent<platform::Text>()) text->color = ink;
  if (platform::GameObject* icon = caption->FindChild("Icon")) {
    if (auto* text = icon->GetComponent<platform::Text>()) text->color = ink;
  }
}

}  // namespace content
