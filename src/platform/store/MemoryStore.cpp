/*
 * Serves reads through recent_, which remembers where values lie in values_, and writes straight
 * into values_.
 */
#include "platform/store/MemoryStore.h"

namespace platform {

const StoredValue* MemoryStore::Find(const std::string& key) const {
  return recent_.Find(values_, key);
}

void MemoryStore::Set(const std::string& key, StoredValue value) {
  // Overwrites in place, so a place remembered in recent_ shows the new value.
  values_.insert_or_assign(key, std::move(value));
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
  const auto found = values_.find(key);
  std::string* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  if (!text) {
    Set(key, value);
    return;
  }
  *text = value;
}

bool MemoryStore::HasKey(const std::string& key) const {
  return values_.contains(key);
}

StoreEntries MemoryStore::Entries() const {
  return {values_.begin(), values_.end()};
}

void MemoryStore::ReplaceAll(const StoreEntries& entries) {
  values_ = {entries.begin(), entries.end()};
  // The new map holds its values elsewhere; places remembered in the old one would dangle.
  recent_ = RecentKeys();
}

}  // namespace platform
