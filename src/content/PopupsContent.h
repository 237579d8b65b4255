#pragma once

#include "platform/scene/GameObject.h"

class MainPanel;

namespace content {

// Every popup of the main screen on `canvas`, hidden, bound to `panel`:
// level-up, decorations, worlds with their locks, settings, exit question,
// new garbage and offline reward. Close buttons answer the back key.
void BuildPopups(platform::GameObject& canvas, MainPanel& panel);

}  // namespace content
