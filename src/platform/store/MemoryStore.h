/*
 * Declares a KeyValueStore over a hash map, with a cache of the places of recently read keys.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "platform/store/KeyValueStore.h"
#include "platform/store/RecentKeys.h"

namespace platform {

// The store kept in memory only: tests and fast simulation.
class MemoryStore : public KeyValueStore {
 public:
  const StoredValue* Find(const std::string& key) const override;
  void Set(const std::string& key, StoredValue value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  StoreEntries Entries() const override;
  // Nothing here outlives the process, so there is nothing to make durable.
  void Commit() override {}
  void ReplaceAll(const StoreEntries& entries) override;

  const std::unordered_map<std::string, StoredValue>& values() const { return values_; }

 private:
  std::unordered_map<std::string, StoredValue> values_;
  // Points into values_, so it must be reset whenever that map is replaced as a whole.
  RecentKeys recent_;
};

}  // namespace platform
