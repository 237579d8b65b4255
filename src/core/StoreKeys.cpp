#include "core/StoreKeys.h"

#include "platform/store/PlayerPrefs.h"

namespace StoreKeys {

std::string CurrentWorld() {
  return platform::PlayerPrefs::GetString(SecenesType, DefaultWorld);
}

std::string WorldKey(const char* prefix) {
  return WorldKey(prefix, CurrentWorld());
}

std::string WorldKey(const char* prefix, const std::string& world) {
  return prefix + world;
}

std::string DecorationLevelKey(Ornamental kind, ::SecenesType world) {
  return WorldKey((OrnamentalName(kind) + "_").c_str(), SecenesTypeName(world));
}

std::string VenueLevelKey(venueType kind, ::SecenesType world) {
  return WorldKey((venueTypeName(kind) + "_").c_str(), SecenesTypeName(world));
}

}  // namespace StoreKeys
