#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace platform {

Transform& Component::transform() const {
  return owner_->transform();
}

}  // namespace platform
