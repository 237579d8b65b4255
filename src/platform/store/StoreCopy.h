#pragma once

#include <filesystem>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace platform {

// Writes `entries` as a new SQLite save file at `file`, replacing what was
// there. Throws naming the file when it cannot be written.
void WriteStoreCopy(const StoreEntries& entries, const std::filesystem::path& file);

// The entries of the save file `file`, read from a copy of it so that the
// file itself is left exactly as it is, even when damaged (a damaged file
// reads as empty). Throws naming the file when it is missing.
StoreEntries ReadStoreCopy(const std::filesystem::path& file);

// The ContentHash of the entries in key order, independent of how a SQLite
// file happens to lay them out.
std::string StoreHash(const StoreEntries& entries);

}  // namespace platform
