#pragma once

#include <iosfwd>

#include "platform/scene/GameObject.h"

// What the screen shows: the open popups and the text of every shown label.
void WriteScreenReport(const platform::GameObject& interfaceRoot, std::ostream& out);
