/*
 * Turns enum values into the exact texts that store keys are built from; a value outside the named
 * ones reads as "None" or "none", so each call yields a usable name.
 */
#include "core/SharedTypes.h"

std::string WorldIdName(WorldId type) {
  switch (type) {
    case WorldId::World_1:
      return "World_1";
    case WorldId::World_2:
      return "World_2";
    case WorldId::World_3:
      return "World_3";
    case WorldId::World_4:
      return "World_4";
    case WorldId::None:
      break;
  }
  return "None";
}

std::string OrnamentalName(Ornamental type) {
  switch (type) {
    case Ornamental::streetlamp:
      return "streetlamp";
    case Ornamental::bus:
      return "bus";
    case Ornamental::none:
      break;
  }
  return "none";
}

std::string venueTypeName(venueType type) {
  return type == venueType::character ? "character" : "none";
}
