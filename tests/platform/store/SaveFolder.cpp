/*
 * Gives the store tests a temporary folder with a save file path, raw access to a file's bytes,
 * and SQLite connections separate from the store's. Tests use the byte and SQL helpers to damage
 * or inspect a file from outside, and the watcher to notice commits made through other
 * connections.
 */
#include "SaveFolder.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace store_testing {

namespace fs = std::filesystem;

// The order of the members in the class matters: dir_ comes first, then folder, then file, and
// each is built from the one before.
SaveFolder::SaveFolder() : folder(dir_.path()), file(folder / "citysweep.db") {}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  int result = sqlite3_open(file.c_str(), &db);
  char* message = nullptr;
  if (result == SQLITE_OK) result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // The text is copied before the message is freed and the connection closed, since both calls end
  // the life of what it points to.
  const std::string error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  sqlite3_close(db);
  if (result != SQLITE_OK) throw std::runtime_error(file.string() + ": " + sql + ": " + error);
}

CommitWatcher::CommitWatcher(const fs::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot watch " + file.string() + ": " + sqlite3_errmsg(db_));
  }
  // Sets the starting point, so commits made before the watcher existed do not count.
  seen_ = DataVersion();
}

CommitWatcher::~CommitWatcher() {
  sqlite3_close(db_);
}

bool CommitWatcher::SawCommit() {
  const std::int64_t now = DataVersion();
  const bool changed = now != seen_;
  seen_ = now;
  return changed;
}

// SQLite changes this number for a connection when another connection commits, not for its own
// commits. It means something only against an earlier value from the same connection, which is why
// db_ stays open.
std::int64_t CommitWatcher::DataVersion() {
  sqlite3_stmt* statement = nullptr;
  // If preparing fails, the statement stays null, stepping it yields no row, and the failure
  // surfaces in the throw below.
  sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr);
  const bool read = sqlite3_step(statement) == SQLITE_ROW;
  const std::int64_t version = read ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  if (!read)
    throw std::runtime_error(std::string("cannot read data_version: ") + sqlite3_errmsg(db_));
  return version;
}

}  // namespace store_testing
