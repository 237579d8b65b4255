#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/scene/GameObject.h"

// The decoration objects of one kind in a decoration set.
struct OrnamentsType {
  Ornamental OrnamentType = Ornamental::none;
  std::vector<platform::Ref<platform::GameObject>> Ornaments;
};
