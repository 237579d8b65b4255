/*
 * Swaps a store's whole contents for an imported save and back, with the backup holding the old
 * values in between.
 */
#include "platform/store/SaveImport.h"

#include <stdexcept>

namespace platform {

void ImportSave(KeyValueStore& store, ImportBackup& backup, const StoreEntries& entries) {
  store.Commit();
  backup.Keep(store.Entries());
  store.ReplaceAll(entries);
}

void UndoImport(KeyValueStore& store, ImportBackup& backup) {
  const std::optional<StoreEntries> kept = backup.Kept();
  if (!kept) throw std::runtime_error("no save kept from before an import");
  store.ReplaceAll(*kept);
  // Only after ReplaceAll, so an undo that throws can be tried again.
  backup.Forget();
}

}  // namespace platform
