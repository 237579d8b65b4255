#include "content/QueueResumer.h"

#include "city/Player.h"
#include "city/PlayerManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace content {

void QueueResumer::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().GetComponent<Player>()) return;
  // The resume waits at least 0.1 s, so it always follows the halt that the
  // pedestrian's own handler makes in this same contact.
  if (PlayerManager* manager = PlayerManager::Instance()) manager->PlayerTweenPause();
}

}  // namespace content
