#include "core/StoreKeys.h"

#include <deque>

#include "platform/store/PlayerPrefs.h"

namespace StoreKeys {

std::string CurrentWorld() {
  // Made once: the world is read at every access to a per-world key.
  static const std::string key = SecenesType;
  static const std::string fallback = DefaultWorld;
  return platform::PlayerPrefs::GetString(key, fallback);
}

const std::string& WorldKey(const char* prefix) {
  return WorldKey(prefix, CurrentWorld());
}

const std::string& WorldKey(const char* prefix, const std::string& world) {
  struct Built {
    const char* given;  // the prefix as last asked for: most callers pass the constants above
    std::string prefix;
    std::string world;
    std::string key;
  };
  // A few prefixes times a few worlds; a deque keeps the keys handed out in place.
  static std::deque<Built> built;
  for (const Built& known : built) {
    if (known.given == prefix && known.world == world && known.prefix == prefix) return known.key;
  }
  for (Built& known : built) {
    if (known.world == world && known.prefix == prefix) {
      known.given = prefix;
      return known.key;
    }
  }
  return built.emplace_back(Built{prefix, prefix, world, prefix + world}).key;
}

const std::string& DecorationLevelKey(Ornamental kind, ::SecenesType world) {
  return WorldKey((OrnamentalName(kind) + "_").c_str(), SecenesTypeName(world));
}

const std::string& VenueLevelKey(venueType kind, ::SecenesType world) {
  return WorldKey((venueTypeName(kind) + "_").c_str(), SecenesTypeName(world));
}

}  // namespace StoreKeys
