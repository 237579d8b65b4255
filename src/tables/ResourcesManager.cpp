/*
 * Answers loads from one map keyed by path, so later loads share the first load's asset object
 * instead of loading it again.
 */
#include "tables/ResourcesManager.h"

#include <map>

#include "platform/ClassWide.h"

namespace {
platform::ClassWide<std::map<std::string, std::shared_ptr<platform::Asset>>> loadedResources;
}

std::shared_ptr<platform::Asset> ResourcesManager::LoadAsset(const std::string& path) {
  auto [entry, added] = loadedResources->try_emplace(path);
  if (added || !entry->second) entry->second = platform::Resources::Load(path);
  return entry->second;
}
