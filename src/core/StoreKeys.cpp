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

}  // namespace StoreKeys
