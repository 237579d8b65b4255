/*
 * Works out the level after the player's current one on enabling and on each update, and writes
 * the label only when the text differs.
 */
#include "content/NextLevelText.h"

#include <string>

#include "core/PlayerProgress.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

void NextLevelText::Refresh() {
  auto* label = gameObject().GetComponent<platform::Text>();
  if (!label) return;
  const std::string shown =
      "LV." + std::to_string(PlayerProgress::Instance().PlayerLevel() + 1) + "!";
  if (label->text != shown) label->text = shown;
}

}  // namespace content
