/*
 * Compares the stored world with this button's own and switches the mark only on a change.
 */
#include "content/CurrentWorldMark.h"

#include "services/ScenesController.h"

namespace content {

void CurrentWorldMark::Refresh() {
  if (!mark) return;
  const bool here = ScenesController::StoredWorld() == world;
  if (mark->activeSelf() != here) mark->SetActive(here);
}

}  // namespace content
