/*
 * Opens a run's save as a SQLite store behind the general store interface.
 */
#include "SaveStore.h"

#include "platform/store/SqliteStore.h"

std::unique_ptr<platform::KeyValueStore> OpenSaveStore(const std::filesystem::path& path) {
  return std::make_unique<platform::SqliteStore>(path);
}
