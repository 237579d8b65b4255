#include "platform/store/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/device/Log.h"
#include "platform/store/ChangedValue.h"
#include "platform/time/DateTime.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A file of ours holds this one table and nothing else. SQLite keeps the text
// as it was given, so comparing it recognises the layout exactly.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// A float is kept as its binary32 bits in an integer: a REAL column would turn
// NaN into NULL and could not promise the same bits back.
constexpr std::string_view kIntKind = "int";
constexpr std::string_view kFloatKind = "float";
constexpr std::string_view kTextKind = "text";

// Raised while opening a file that is not a sound store of ours.
struct DamagedFile {
  std::string reason;
  // What could still be read from it, to be carried into the new file.
  std::unordered_map<std::string, StoredValue> readable{};
};

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

int Primary(int code) {
  return code & 0xff;
}

// While the file is read: our statements are fixed and sound, so a plain
// error ("unsupported file format", from a damaged header) is the file's too.
bool MeansDamage(int code) {
  return Primary(code) == SQLITE_NOTADB || Primary(code) == SQLITE_CORRUPT ||
         Primary(code) == SQLITE_FORMAT || Primary(code) == SQLITE_ERROR;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

void BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
  sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* upsert, const StoredValue& value) {
  std::visit(
      [upsert](const auto& typed) {
        using T = std::decay_t<decltype(typed)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          BindText(upsert, 2, kIntKind);
          sqlite3_bind_int64(upsert, 3, typed);
        } else if constexpr (std::is_same_v<T, float>) {
          BindText(upsert, 2, kFloatKind);
          sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(typed));
        } else {
          BindText(upsert, 2, kTextKind);
          BindText(upsert, 3, typed);
        }
      },
      value);
}

// Nothing, with what is wrong in `problem`, for a row the store cannot read.
std::optional<StoredValue> ReadValue(sqlite3_stmt* row, std::string& problem) {
  const std::string kind = ColumnText(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == kIntKind) {
    if (type == SQLITE_INTEGER) {
      const sqlite3_int64 number = sqlite3_column_int64(row, 2);
      if (number >= std::numeric_limits<std::int32_t>::min() &&
          number <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(number);
      }
    }
  } else if (kind == kFloatKind) {
    if (type == SQLITE_INTEGER) {
      const sqlite3_int64 bits = sqlite3_column_int64(row, 2);
      if (bits >= 0 && bits <= std::numeric_limits<std::uint32_t>::max()) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
      }
    }
  } else if (kind == kTextKind) {
    if (type == SQLITE_TEXT) return ColumnText(row, 2);
  } else {
    problem = "a value of unknown kind \"" + kind + "\"";
    return std::nullopt;
  }
  problem = "a malformed " + kind + " value";
  return std::nullopt;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// "<name>.damaged-YYYYmmdd-HHMMSS", or with "-2", "-3", ... after it when
// that name is taken: a file kept aside earlier is never overwritten.
fs::path UnusedDamagedName(const fs::path& file) {
  const DateTime now = Clock::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(),
                now.day(), now.hour(), now.minute(), now.second());
  const std::string base = file.string() + ".damaged-" + stamp;
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    if (!Exists(name) && !Exists(name + "-wal") && !Exists(name + "-shm")) return name;
  }
}

// Looks at the file before SQLite does: SQLite would rewrite the -shm beside
// a file that is not a database, and delete the -wal beside an empty one.
void CheckBeforeOpening(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  char start[16];
  in.read(start, sizeof start);
  const std::string_view read(start, static_cast<std::size_t>(in.gcount()));
  if (read.empty()) {
    std::error_code error;
    const auto logSize = fs::file_size(file.string() + "-wal", error);
    if (!error && logSize > 0) throw DamagedFile{"empty, beside a write-ahead log"};
  } else if (read != kHeader) {
    throw DamagedFile{"not a SQLite database"};
  }
}

// SQLite names only the file it could not make, with the wrong reason when
// its folder is there but may not be written.
void CheckFolderTakesANewFile(const fs::path& file) {
  std::error_code error;
  if (fs::exists(file, error) || error) return;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (::access(folder.c_str(), W_OK | X_OK) == 0 || errno == ENOENT || errno == ENOTDIR) return;
  throw std::runtime_error("cannot open save file " + Quoted(file) + ": its folder " +
                           Quoted(folder) + " takes no new file: " + std::strerror(errno));
}

// Renames the file and its -wal and -shm, so the kept set still opens as one.
fs::path MoveAside(const fs::path& file) {
  const fs::path kept = UnusedDamagedName(file);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = file.string() + suffix;
    if (!Exists(from)) continue;
    std::error_code error;
    fs::rename(from, kept.string() + suffix, error);
    if (error) {
      throw std::runtime_error("cannot move the damaged save file " + Quoted(from) +
                               " aside: " + error.message());
    }
  }
  return kept;
}

}  // namespace

// One connection to the save file. Opening and reading write nothing to the
// file, so a file found damaged is kept exactly as it was.
class SqliteStore::Database {
 public:
  // Raises DamagedFile, or throws std::runtime_error when the file cannot be
  // opened for writing.
  explicit Database(const fs::path& file) : file_(file) {
    CheckBeforeOpening(file);
    CheckFolderTakesANewFile(file);
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (opened != SQLITE_OK) Fail(opened, "open");
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
      throw std::runtime_error("cannot write save file " + Quoted(file_) + ": it is read-only");
    }
    sqlite3_extended_result_codes(db_.get(), 1);
    // Not even a checkpoint on close until the file is known to be sound.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    fresh_ = !HoldsOurTable();
  }

  // Every readable row; the key of each unreadable one goes to `unreadable`
  // with what is wrong with it.
  std::unordered_map<std::string, StoredValue> ReadAll(
      std::vector<std::pair<std::string, std::string>>& unreadable) {
    std::unordered_map<std::string, StoredValue> values;
    if (fresh_) return values;
    const Statement rows = Prepare("SELECT key, kind, value FROM prefs");
    int stepped;
    while ((stepped = sqlite3_step(rows.get())) == SQLITE_ROW) {
      std::string key = ColumnText(rows.get(), 0);
      std::string problem;
      if (auto value = ReadValue(rows.get(), problem)) {
        values.emplace(std::move(key), std::move(*value));
      } else {
        unreadable.emplace_back(std::move(key), std::move(problem));
      }
    }
    if (stepped != SQLITE_DONE) Fail(stepped, "read");
    return values;
  }

  // False for a file whose header lets SQLite read it but not write it (a
  // write version from a later SQLite); known once the file has been read.
  bool Writable() const { return sqlite3_db_readonly(db_.get(), "main") != 1; }

  // The first writes: journal mode, the table of a fresh file, the statements.
  void StartWriting() {
    const Statement journal = Prepare("PRAGMA journal_mode=WAL");
    const int stepped = sqlite3_step(journal.get());
    if (stepped != SQLITE_ROW) Fail(stepped, "write");
    if (ColumnText(journal.get(), 0) != "wal") {
      throw std::runtime_error("cannot write save file " + Quoted(file_) +
                               ": its folder does not take the write-ahead log");
    }
    Execute("PRAGMA synchronous=NORMAL");
    // A small log, checkpointed often: on a nearly full disk the log is what
    // runs out of room first, and what it takes stays small after a checkpoint.
    Execute("PRAGMA wal_autocheckpoint=64");
    Execute("PRAGMA journal_size_limit=262144");
    if (fresh_) Execute(kCreateTable);
    begin_ = Prepare("BEGIN IMMEDIATE");
    upsert_ = Prepare(kUpsert);
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    clear_ = Prepare("DELETE FROM prefs");
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    opened_ = true;
  }

  // Moves the log into the file and empties it, making room where a full
  // disk stopped a write; false when it could not.
  bool Checkpoint() {
    return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                     nullptr) == SQLITE_OK;
  }

  // One transaction; throws std::runtime_error and leaves the file as it was.
  // With `replacing`, every row not among `keys` goes.
  void Write(const std::unordered_map<std::string, StoredValue>& values,
             const std::unordered_set<std::string>& keys, bool replacing = false) {
    Run(begin_.get());
    try {
      if (replacing) Run(clear_.get());
      for (const std::string& key : keys) {
        BindText(upsert_.get(), 1, key);
        BindValue(upsert_.get(), values.at(key));
        Run(upsert_.get());
      }
      Run(commit_.get());
    } catch (...) {
      if (!sqlite3_get_autocommit(db_.get())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
      }
      throw;
    }
  }

 private:
  [[noreturn]] void Fail(int code, const char* doing) const {
    std::string message = sqlite3_errmsg(db_.get());
    const int error = sqlite3_system_errno(db_.get());
    if ((Primary(code) == SQLITE_CANTOPEN || Primary(code) == SQLITE_IOERR) && error != 0) {
      message += std::string(" (") + std::strerror(error) + ")";
    }
    if (!opened_ && MeansDamage(code)) throw DamagedFile{message};
    throw std::runtime_error(std::string("cannot ") + doing + " save file " + Quoted(file_) + ": " +
                             message);
  }

  Statement Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    const int prepared =
        sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (prepared != SQLITE_OK) Fail(prepared, opened_ ? "write" : "read");
    return statement;
  }

  void Execute(const char* sql) const {
    const int executed = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (executed != SQLITE_OK) Fail(executed, "write");
  }

  void Run(sqlite3_stmt* statement) const {
    const int stepped = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (stepped != SQLITE_DONE) Fail(stepped, "write");
  }

  void CheckIntegrity() const {
    const Statement check = Prepare("PRAGMA quick_check");
    const int stepped = sqlite3_step(check.get());
    if (stepped != SQLITE_ROW) Fail(stepped, "read");
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw DamagedFile{"failed the integrity check: " + OneLine(verdict)};
  }

  // False for an empty file; raises DamagedFile for any other layout.
  bool HoldsOurTable() const {
    const Statement schema = Prepare("SELECT type, name, sql FROM sqlite_schema");
    bool ours = false;
    int stepped;
    while ((stepped = sqlite3_step(schema.get())) == SQLITE_ROW) {
      const std::string type = ColumnText(schema.get(), 0);
      const std::string name = ColumnText(schema.get(), 1);
      if (type == "table" && name == "prefs") {
        if (ColumnText(schema.get(), 2) != kCreateTable) {
          throw DamagedFile{"its table \"prefs\" has another layout"};
        }
        ours = true;
      } else {
        throw DamagedFile{"not a citysweep save, it holds " + type + " \"" + name + "\""};
      }
    }
    if (stepped != SQLITE_DONE) Fail(stepped, "read");
    return ours;
  }

  fs::path file_;
  bool fresh_ = false;
  bool opened_ = false;
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statement begin_;
  Statement upsert_;
  Statement commit_;
  Statement rollback_;
  Statement clear_;
};

SqliteStore::SqliteStore(fs::path file) : file_(std::move(file)) {
  try {
    Load();
  } catch (const DamagedFile& damage) {
    const fs::path kept = MoveAside(file_);
    const bool carried = !damage.readable.empty();
    Log::Error(
        "Save file " + Quoted(file_) + " is damaged (" + damage.reason + "); kept it as " +
        Quoted(kept) +
        (carried ? " and carried what it holds into a new one" : " and started an empty one"));
    notices_.push_back((carried ? "The save file could not be written to, so the game goes on in "
                                  "a new one; the old file is kept as "
                                : "The save file could not be read, so a new game has started; "
                                  "the old file is kept as ") +
                       kept.string() + ".");
    try {
      Load();
    } catch (const DamagedFile& again) {
      throw std::runtime_error("cannot start save file " + Quoted(file_) + ": " + again.reason);
    }
    for (auto& [key, value] : damage.readable) Set(key, std::move(value));
    Commit();
  }
}

SqliteStore::~SqliteStore() {
  Commit();
}

void SqliteStore::Load() {
  auto database = std::make_unique<Database>(file_);
  std::vector<std::pair<std::string, std::string>> unreadable;
  values_ = database->ReadAll(unreadable);
  recent_ = RecentKeys();  // the places of values read before are gone
  if (!database->Writable()) {
    throw DamagedFile{"its header lets it be read but not written", std::move(values_)};
  }
  database->StartWriting();
  database_ = std::move(database);
  // Kept as they are until the game writes those keys again.
  std::string keys;
  for (const auto& [key, problem] : unreadable) {
    Log::Error("Save file " + Quoted(file_) + ": key \"" + key + "\" holds " + problem +
               "; it reads as absent");
    keys += (keys.empty() ? "" : ", ") + key;
  }
  if (!unreadable.empty()) {
    notices_.push_back(
        "Some saved values could not be read and start again from their "
        "defaults: " +
        keys + ".");
  }
}

const StoredValue* SqliteStore::Find(const std::string& key) const {
  return recent_.Find(values_, key);
}

void SqliteStore::Set(const std::string& key, StoredValue value) {
  if (WriteIfChanged(values_, key, std::move(value))) dirty_.insert(key);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  const auto found = values_.find(key);
  std::string* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  if (!text) {
    Set(key, value);
    return;
  }
  if (*text == value) return;
  *text = value;
  dirty_.insert(key);
}

bool SqliteStore::HasKey(const std::string& key) const {
  return values_.contains(key);
}

StoreEntries SqliteStore::Entries() const {
  return {values_.begin(), values_.end()};
}

void SqliteStore::ReplaceAll(const StoreEntries& entries) {
  std::unordered_map<std::string, StoredValue> values(entries.begin(), entries.end());
  std::unordered_set<std::string> keys;
  for (const auto& [key, value] : values) keys.insert(key);
  database_->Write(values, keys, true);
  values_ = std::move(values);
  recent_ = RecentKeys();
  dirty_.clear();
  CommitSucceeded();
}

void SqliteStore::Commit() {
  if (dirty_.empty()) return;
  try {
    WriteDirty();
  } catch (const std::runtime_error&) {
    // A full disk (or a log grown too large): make room and try once more.
    try {
      if (!database_->Checkpoint()) throw;
      WriteDirty();
    } catch (const std::runtime_error& error) {
      CommitFailed(error.what());
      return;
    }
  }
  CommitSucceeded();
}

void SqliteStore::WriteDirty() {
  database_->Write(values_, dirty_);
  dirty_.clear();
}

void SqliteStore::CommitSucceeded() {
  if (!commitFailure_) return;
  Log::Info("Save file " + Quoted(file_) + " is written again");
  commitFailure_.reset();
}

void SqliteStore::CommitFailed(const std::string& reason) {
  // The keys stay pending for the next commit; say so once, not every frame.
  if (commitFailure_) return;
  commitFailure_ = reason;
  Log::Error(reason + "; the changes stay pending");
  notices_.push_back("The game cannot save: " + reason +
                     ". Progress since the last save is kept while the game runs and saved "
                     "once there is room.");
}

}  // namespace platform
