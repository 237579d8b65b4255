/*
 * Owns the import backup in use; Use destroys the one before it, so a reference from InUse must
 * not be held across that call.
 */
#include "platform/store/ImportBackup.h"

#include "platform/ClassWide.h"

namespace platform {

namespace {
ClassWideMade<std::unique_ptr<ImportBackup>> current([] {
  return std::unique_ptr<ImportBackup>(std::make_unique<MemoryImportBackup>());
});
}  // namespace

ImportBackup& ImportBackup::InUse() {
  return **current;
}

void ImportBackup::Use(std::unique_ptr<ImportBackup> backup) {
  *current = std::move(backup);
}

}  // namespace platform
