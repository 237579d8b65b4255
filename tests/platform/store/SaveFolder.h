#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "support/Fresh.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

struct sqlite3;

namespace store_testing {

// A fresh process-like state and an empty folder of its own for save files,
// removed afterwards.
class SaveFolder : public testing_support::Fresh {
 protected:
  SaveFolder();

  std::unique_ptr<platform::SqliteStore> Open() const {
    return std::make_unique<platform::SqliteStore>(file);
  }
  // The error lines logged so far.
  static std::vector<std::string> Errors() { return testing_support::ErrorLines(); }

 private:
  testing_support::TempDir dir_;

 protected:
  std::filesystem::path folder;
  std::filesystem::path file;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// Runs `sql` on `file` through a connection of its own, as another program would.
void RunSql(const std::filesystem::path& file, const std::string& sql);

// A second connection to a save file that sees when anyone else commits.
class CommitWatcher {
 public:
  explicit CommitWatcher(const std::filesystem::path& file);
  ~CommitWatcher();
  CommitWatcher(const CommitWatcher&) = delete;
  CommitWatcher& operator=(const CommitWatcher&) = delete;

  // True when another connection committed since the last call.
  bool SawCommit();

 private:
  std::int64_t DataVersion();

  sqlite3* db_ = nullptr;
  std::int64_t seen_ = 0;
};

}  // namespace store_testing
