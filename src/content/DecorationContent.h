#pragma once

#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"

namespace content {

// The world's decoration set on the pavement: two lamp standards with their
// income labels, four streetlamps and a bus at its shelter, all hidden until
// their kind reaches level 2, and the extras each further level shows (more
// and brighter streetlamps, buses driving the back street). One set per
// world, so the bus income is paid once per schedule; it starts with a
// purchase and pays while its world shows.
void BuildDecorations(platform::GameObject& world, const WorldLook& look);

}  // namespace content
