/*
 * Turns enumeration values into the exact texts that store keys are built from; a changed text
 * would no longer match what is already stored.
 */
#include "core/SharedTypes.h"

std::string SecenesTypeName(SecenesType type) {
  switch (type) {
    case SecenesType::World_1:
      return "World_1";
    case SecenesType::World_2:
      return "World_2";
    case SecenesType::World_3:
      return "World_3";
    case SecenesType::World_4:
      return "World_4";
    case SecenesType::None:
      break;
  }
  // Also reached by a value outside the named ones, such as a cast number.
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
