#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A stored value: one of the three kinds the store keeps.
using StoredValue = std::variant<std::int32_t, float, std::string>;
// Every value of a store, by key.
using StoreEntries = std::map<std::string, StoredValue>;

// A flat map from text keys to int, float or text values.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  // The value under `key`, or null; it stays valid until the next write.
  virtual const StoredValue* Find(const std::string& key) const = 0;
  std::optional<StoredValue> Get(const std::string& key) const {
    if (const StoredValue* value = Find(key)) return *value;
    return std::nullopt;
  }
  virtual void Set(const std::string& key, StoredValue value) = 0;
  // As Set with a text, written over the text already under `key` where
  // there is one, so that a text rewritten often reuses its memory.
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual StoreEntries Entries() const = 0;
  // Makes every write so far durable. Cheap when nothing changed.
  virtual void Commit() = 0;
  // Every value replaced by `entries` at once, made durable with them:
  // afterwards the store holds the old values or the new ones, never a mix.
  virtual void ReplaceAll(const StoreEntries& entries) = 0;
  // What the player should be told about the store (a damaged save set
  // aside, values that could not be read at opening, or that it cannot be
  // written to any more); empty when all went well.
  virtual std::vector<std::string> notices() const { return {}; }
  // Why the last commit failed, while commits keep failing; none otherwise.
  virtual const std::optional<std::string>& commitFailure() const {
    static const std::optional<std::string> none;
    return none;
  }
};

}  // namespace platform
