#include "platform/store/MemoryStore.h"

namespace platform {

std::optional<StoredValue> MemoryStore::Get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryStore::Set(const std::string& key, StoredValue value) {
  values_.insert_or_assign(key, std::move(value));
}

bool MemoryStore::HasKey(const std::string& key) const {
  return values_.contains(key);
}

StoreEntries MemoryStore::Entries() const {
  return {values_.begin(), values_.end()};
}

}  // namespace platform
