#pragma once

#include <filesystem>

#include "platform/store/KeyValueStore.h"

namespace platform {

// Where the save before the last import is kept: "<save>.before-import".
std::filesystem::path ImportBackupPath(const std::filesystem::path& save);

// Keeps the store's values as a save file at `backup` (written whole under
// another name first, then renamed over the last one), then replaces every
// value with `entries` in one transaction. Throws std::runtime_error, with
// the store unchanged, when either cannot be written.
void ImportSave(KeyValueStore& store, const std::filesystem::path& backup,
                const StoreEntries& entries);

// Puts the values kept at `backup` back into the store in one transaction
// and removes the backup, so an import is undone once. Throws
// std::runtime_error naming the file when there is no backup.
void UndoImport(KeyValueStore& store, const std::filesystem::path& backup);

}  // namespace platform
