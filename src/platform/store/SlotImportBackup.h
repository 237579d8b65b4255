#pragma once

#include "platform/store/ImportBackup.h"
#include "platform/store/SaveSlot.h"

namespace platform {

// Keeps the save in a slot of the page's storage of its own, as one JSON
// object of the same form as the save's.
class SlotImportBackup : public ImportBackup {
 public:
  explicit SlotImportBackup(SaveSlot& slot) : slot_(slot) {}

  void Keep(const StoreEntries& entries) override;
  // Throws when the kept text is not such an object, or holds a value of
  // no kind the store has.
  std::optional<StoreEntries> Kept() const override;
  void Forget() override;

 private:
  SaveSlot& slot_;
};

}  // namespace platform
