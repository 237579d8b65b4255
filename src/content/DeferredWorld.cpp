/*
 * Fills a world's root on first activation, from its own look.
 */
#include "content/DeferredWorld.h"

#include "content/WorldContent.h"

namespace content {

void DeferredWorld::Awake() {
  BuildWorldContent(gameObject(), look_);
}

}  // namespace content
