#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/RecentKeys.h"
#include "platform/store/SaveSlot.h"

namespace platform {

// The store of the game in a browser, with the desktop save's keys and
// values: every value is held in memory, and Commit writes them all as one
// JSON object into the slot (ints as integers, floats as numbers with a
// point, texts as strings), a single write that a closed tab either finished
// or never began.
//
// A slot whose text is not such an object is kept aside under a new name and
// the store starts empty; a value of another kind (true, null, a list, an
// int beyond 32 bits) reads as absent and the rest is kept. When the slot
// cannot be written (storage full, disabled or private), the game goes on in
// memory. Each of these is told once in the log and as a notice.
class BrowserStore : public KeyValueStore {
 public:
  explicit BrowserStore(SaveSlot& slot);
  ~BrowserStore() override;
  BrowserStore(const BrowserStore&) = delete;
  BrowserStore& operator=(const BrowserStore&) = delete;

  const StoredValue* Find(const std::string& key) const override;
  void Set(const std::string& key, StoredValue value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  StoreEntries Entries() const override;
  // Writes nothing when nothing changed; after a failed write the changes
  // stay pending and each commit tries again.
  void Commit() override;
  // One write of the slot, as every commit is.
  void ReplaceAll(const StoreEntries& entries) override;
  std::vector<std::string> notices() const override { return notices_; }

  // Whether the last write reached the slot.
  bool keeping() const { return !commitFailure_; }
  const std::optional<std::string>& commitFailure() const override { return commitFailure_; }

 private:
  void Load();
  void Fail(const std::string& what);
  std::string Dumped() const;

  SaveSlot& slot_;
  std::unordered_map<std::string, StoredValue> values_;
  RecentKeys recent_;
  bool dirty_ = false;
  std::optional<std::string> commitFailure_;
  std::vector<std::string> notices_;
};

}  // namespace platform
