#pragma once

#include "platform/scene/GameObject.h"

class MainPanel;

namespace content {

// The main screen on `canvas`: the coin counter and its coin end point, the
// level and level-up bar, the three upgrade buttons and the buttons for
// decorations, worlds, settings and the speed burst. The popups are bound
// to the panel afterwards.
MainPanel& BuildMainPanel(platform::GameObject& canvas);

}  // namespace content
