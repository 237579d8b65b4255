/*
 * Reads the on or off state back from the face's material every frame and writes it into the
 * caption and icon, so the setting itself is never consulted here.
 */
#include "content/SwitchFace.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

void SwitchFace::LateUpdate() {
  const auto* face = gameObject().GetComponent<platform::Image>();
  platform::GameObject* caption = gameObject().FindChild("Label");
  if (!face || !caption) return;
  // The settings popup shows an off setting in another material than the face's own.
  const bool off = !face->material.empty();
  if (auto* text = caption->GetComponent<platform::Text>()) {
    const std::string shown = name + (off ? " OFF" : " ON");
    if (text->text != shown) text->text = shown;
  }
  platform::GameObject* icon = caption->FindChild("Icon");
  if (!icon) return;
  if (auto* text = icon->GetComponent<platform::Text>()) {
    const char* shown = off ? offIcon : onIcon;
    // A null icon for the current state leaves the previous one showing.
    if (shown && text->text != shown) text->text = shown;
  }
}

}  // namespace content
