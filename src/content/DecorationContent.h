#pragma once

#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"

namespace content {

// The world's decoration set on the pavement: two lamp standards with their
// income labels, four streetlamps and a bus at its stop, all hidden until
// their kind reaches level 2. One set per world, so the bus income is paid
// once per schedule; it starts with a purchase and pays while its world shows.
void BuildDecorations(platform::GameObject& world, const WorldLook& look);

}  // namespace content
