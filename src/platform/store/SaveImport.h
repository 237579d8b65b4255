#pragma once

#include "platform/store/ImportBackup.h"
#include "platform/store/KeyValueStore.h"

namespace platform {

// Keeps the store's values in `backup`, then replaces every value with
// `entries` in one transaction. Throws std::runtime_error, with the store
// unchanged, when either cannot be written.
void ImportSave(KeyValueStore& store, ImportBackup& backup, const StoreEntries& entries);

// Puts the values kept in `backup` back into the store in one transaction
// and forgets them, so an import is undone once. Throws std::runtime_error
// when nothing is kept.
void UndoImport(KeyValueStore& store, ImportBackup& backup);

}  // namespace platform
