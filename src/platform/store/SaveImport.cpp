#include "platform/store/SaveImport.h"

#include <stdexcept>
#include <system_error>

#include "platform/store/StoreCopy.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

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

void ImportSave(KeyValueStore& store, const fs::path& backup, const StoreEntries& entries) {
  store.Commit();
  const fs::path fresh = backup.string() + ".new";
  // The copy closes cleanly, so the backup is one file without companions.
  WriteStoreCopy(store.Entries(), fresh);
  std::error_code error;
  RemoveWithCompanions(backup);
  fs::rename(fresh, backup, error);
  if (error) {
    RemoveWithCompanions(fresh);
    throw std::runtime_error("cannot keep the save as \"" + backup.string() +
                             "\": " + error.message());
  }
  store.ReplaceAll(entries);
}

void UndoImport(KeyValueStore& store, const fs::path& backup) {
  if (!fs::is_regular_file(backup)) {
    throw std::runtime_error("no save kept from before an import at \"" + backup.string() + "\"");
  }
  store.ReplaceAll(ReadStoreCopy(backup));
  RemoveWithCompanions(backup);
}

}  // namespace platform
