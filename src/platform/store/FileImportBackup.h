#pragma once

#include <filesystem>

#include "platform/store/ImportBackup.h"

namespace platform {

// Where the save before the last import is kept: "<save>.before-import".
std::filesystem::path ImportBackupPath(const std::filesystem::path& save);

// Keeps the save as a SQLite save file of its own, written whole under
// another name first and then renamed over the last one.
class FileImportBackup : public ImportBackup {
 public:
  explicit FileImportBackup(std::filesystem::path file) : file_(std::move(file)) {}

  void Keep(const StoreEntries& entries) override;
  std::optional<StoreEntries> Kept() const override;
  void Forget() override;

 private:
  std::filesystem::path file_;
};

}  // namespace platform
