#pragma once

#include "platform/scene/GameObject.h"

namespace content {

// When the store has something to tell the player about their save (a damaged
// file set aside, values that could not be read), a notice across the top of
// the screen says it until its OK button is tapped. The same notice comes up
// again, saying so, whenever the save stops being written during play.
void BuildSaveNotice(platform::GameObject& canvas);

}  // namespace content
