/*
 * Keeps the save from before an import as a file copy: Keep writes it whole under a ".new" name
 * and renames it into place, Kept reads it back, Forget deletes it.
 */
#include "platform/store/FileImportBackup.h"

#include <stdexcept>
#include <system_error>

#include "platform/store/StoreCopy.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// SQLite pairs a database with the -wal and -shm beside it by name, so a stale one must not stay
// behind for the next file.
void RemoveWithCompanions(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ignored;
    fs::remove(file.string() + suffix, ignored);
  }
}

}  // namespace

fs::path ImportBackupPath(const fs::path& save) {
  return save.string() + ".before-import";
}

void FileImportBackup::Keep(const StoreEntries& entries) {
  const fs::path fresh = file_.string() + ".new";
  // The copy closes cleanly, so the backup is one file without companions.
  WriteStoreCopy(entries, fresh);
  std::error_code error;
  RemoveWithCompanions(file_);
  fs::rename(fresh, file_, error);
  if (error) {
    RemoveWithCompanions(fresh);
    throw std::runtime_error("cannot keep the save as \"" + file_.string() +
                             "\": " + error.message());
  }
}

std::optional<StoreEntries> FileImportBackup::Kept() const {
  // No file there means nothing to undo, which is no error.
  if (!fs::is_regular_file(file_)) return std::nullopt;
  return ReadStoreCopy(file_);
}

void FileImportBackup::Forget() {
  RemoveWithCompanions(file_);
}

}  // namespace platform
