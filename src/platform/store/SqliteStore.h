#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/RecentKeys.h"

namespace platform {

// The store kept in a SQLite file, for play. Every value is held in memory,
// so reads never reach the file; Commit writes the keys changed since the
// last commit in one transaction. The file runs in WAL mode with
// synchronous=NORMAL: a finished commit survives a killed process, only a
// power loss can take the last commits back, and no commit waits for the disk.
//
// A damaged file (not a database, another schema, failed check) is kept aside
// as "<name>.damaged-YYYYmmdd-HHMMSS" with its -wal and -shm, an error is
// logged and the store starts empty. A row the store cannot read (a value of
// another kind than its own, an int beyond 32 bits) costs only its key: it
// reads as absent, with one error line, and every other key is kept. Either
// way a notice for the player says what happened.
class SqliteStore : public KeyValueStore {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened or
  // written (missing or read-only folder, read-only file).
  explicit SqliteStore(std::filesystem::path file);
  // Commits what is left.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // "$XDG_DATA_HOME/citysweep/citysweep.db", else
  // "$HOME/.local/share/citysweep/citysweep.db".
  static std::filesystem::path DefaultPath();
  // The default save file, its folder made when missing; throws naming the
  // folder when that cannot be done.
  static std::filesystem::path PreparedDefaultPath();

  const StoredValue* Find(const std::string& key) const override;
  void Set(const std::string& key, StoredValue value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  StoreEntries Entries() const override;
  // Writes nothing when nothing changed. A failed write is tried once more
  // after a checkpoint; when that fails too it is logged and told in a
  // notice, once, and the keys stay pending for the next commit.
  void Commit() override;
  const std::optional<std::string>& commitFailure() const override { return commitFailure_; }
  // One transaction; throws std::runtime_error and changes nothing when the
  // file cannot be written.
  void ReplaceAll(const StoreEntries& entries) override;

  const std::filesystem::path& file() const { return file_; }
  std::vector<std::string> notices() const override { return notices_; }

 private:
  class Database;

  void Load();
  void WriteDirty();
  void CommitSucceeded();
  void CommitFailed(const std::string& reason);

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  std::unordered_map<std::string, StoredValue> values_;
  RecentKeys recent_;
  std::unordered_set<std::string> dirty_;
  std::optional<std::string> commitFailure_;
  std::vector<std::string> notices_;
};

}  // namespace platform
