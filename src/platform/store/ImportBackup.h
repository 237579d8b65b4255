#pragma once

#include <memory>
#include <optional>

#include "platform/store/KeyValueStore.h"

namespace platform {

// Where the save an import replaced is kept, so that the import can be
// undone once: a file beside the save file, a key of the page's storage, or
// memory for a game that keeps no save.
class ImportBackup {
 public:
  virtual ~ImportBackup() = default;

  // Keeps `entries` whole in place of what was kept; throws
  // std::runtime_error naming where, with what was kept unchanged, when it
  // cannot.
  virtual void Keep(const StoreEntries& entries) = 0;
  // What is kept, none when nothing is; throws std::runtime_error naming
  // where when it cannot be read.
  virtual std::optional<StoreEntries> Kept() const = 0;
  virtual void Forget() = 0;

  // The keeper of the running game's store: in memory until another is
  // installed, and again after ResetClassWideState().
  static ImportBackup& InUse();
  static void Use(std::unique_ptr<ImportBackup> backup);
};

// Keeps the save in memory only, as the in-memory store keeps its values.
class MemoryImportBackup : public ImportBackup {
 public:
  void Keep(const StoreEntries& entries) override { kept_ = entries; }
  std::optional<StoreEntries> Kept() const override { return kept_; }
  void Forget() override { kept_.reset(); }

 private:
  std::optional<StoreEntries> kept_;
};

}  // namespace platform
