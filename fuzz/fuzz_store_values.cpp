// The SQLite save store on arbitrary rows under every key the game uses: any
// kind text, any SQLite value (integers of every width, reals, text, blobs,
// NULL). The file is never set aside for a row: each readable row reads back
// as written, each unreadable one reads as absent, and what is written then
// opens again unchanged.
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "GameKeys.h"
#include "Require.h"
#include "ScratchFolder.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;
using platform::StoredValue;

namespace {

// One row as SQLite holds it, and what the store should read from it.
struct Row {
  std::string kind;
  int type;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
  // All three values are filled whatever the type; Insert binds only the one that `type` selects,
  // and a blob takes its bytes from `text`.
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  // Empty when the store should treat the row as absent.
  std::optional<StoredValue> expected;
};

// Kind and type are drawn independently, so many rows contradict themselves. Only three pairings
// give an expected value: "int" or "float" with an integer in range, and "text" with text.
Row FuzzedRow(FuzzedDataProvider& data) {
  constexpr const char* kKinds[] = {"int", "float", "text", "", "INT", "real", "blob"};
  constexpr int kTypes[] = {SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL};
  // The edges of the 32-bit signed and unsigned ranges with their neighbours just outside, and the
  // 64-bit extremes.
  constexpr std::int64_t kIntegers[] = {0,
                                        -1,
                                        1,
                                        std::numeric_limits<std::int32_t>::max(),
                                        std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1,
                                        std::numeric_limits<std::int32_t>::min(),
                                        std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1,
                                        std::numeric_limits<std::uint32_t>::max(),
                                        std::int64_t{std::numeric_limits<std::uint32_t>::max()} + 1,
                                        std::numeric_limits<std::int64_t>::max(),
                                        std::numeric_limits<std::int64_t>::min()};
  Row row;
  // The comparisons below are exact, so near misses such as "INT" and "real" must read as absent.
  row.kind = data.ConsumeBool() ? data.PickValueInArray(kKinds) : data.ConsumeRandomLengthString(8);
  row.type = data.PickValueInArray(kTypes);
  row.integer =
      data.ConsumeBool() ? data.PickValueInArray(kIntegers) : data.ConsumeIntegral<std::int64_t>();
  row.real = data.ConsumeFloatingPoint<double>();
  row.text = data.ConsumeRandomLengthString(24);
  // 2147483647 is expected back as it is, while 2147483648 does not fit 32 bits and leaves the row
  // unreadable.
  if (row.kind == "int" && row.type == SQLITE_INTEGER &&
      row.integer >= std::numeric_limits<std::int32_t>::min() &&
      row.integer <= std::numeric_limits<std::int32_t>::max()) {
    row.expected = static_cast<std::int32_t>(row.integer);
  } else if (row.kind == "float" && row.type == SQLITE_INTEGER && row.integer >= 0 &&
             row.integer <= std::numeric_limits<std::uint32_t>::max()) {
    // A float is stored as its 32 bits in an integer, not as an SQLite real: 1065353216
    // (0x3F800000) reads as 1.0f. A negative integer or one above 4294967295 is no such pattern,
    // so nothing is expected.
    row.expected = std::bit_cast<float>(static_cast<std::uint32_t>(row.integer));
  } else if (row.kind == "text" && row.type == SQLITE_TEXT) {
    row.expected = row.text;
  }
  return row;
}

// Writes the row with plain SQL, past the store, so that kinds and values can disagree. The prefs
// table must exist already.
void Insert(sqlite3* db, const std::string& key, const Row& row) {
  sqlite3_stmt* insert = nullptr;
  Require(sqlite3_prepare_v2(db, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                             &insert, nullptr) == SQLITE_OK);
  // Lengths are passed explicitly so that zero bytes inside a string do not cut it short, and
  // SQLITE_TRANSIENT makes SQLite take its own copy.
  sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(insert, 2, row.kind.data(), static_cast<int>(row.kind.size()),
                    SQLITE_TRANSIENT);
  switch (row.type) {
    case SQLITE_INTEGER:
      sqlite3_bind_int64(insert, 3, row.integer);
      break;
    case SQLITE_FLOAT:
      sqlite3_bind_double(insert, 3, row.real);
      break;
    case SQLITE_TEXT:
      sqlite3_bind_text(insert, 3, row.text.data(), static_cast<int>(row.text.size()),
                        SQLITE_TRANSIENT);
      break;
    case SQLITE_BLOB:
      // data() of an empty string is not a null pointer, so this binds a blob of length zero and
      // not NULL.
      sqlite3_bind_blob(insert, 3, row.text.data(), static_cast<int>(row.text.size()),
                        SQLITE_TRANSIENT);
      break;
    default:
      sqlite3_bind_null(insert, 3);
  }
  // An INSERT returns no rows, so SQLITE_DONE is its success; any other result ends the run.
  Require(sqlite3_step(insert) == SQLITE_DONE);
  // A statement left open would make sqlite3_close fail with SQLITE_BUSY and keep the connection.
  sqlite3_finalize(insert);
}

// Two absent values are the same, an absent and a present one are not. Floats are compared by
// their bits, so a NaN equals itself and 0.0 differs from -0.0, the reverse of what == says.
bool Same(const std::optional<StoredValue>& a, const std::optional<StoredValue>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  const float* x = std::get_if<float>(&*a);
  const float* y = std::get_if<float>(&*b);
  if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  return *a == *b;
}

// Looks for the mark anywhere in the name, so that a side file of a damaged save counts too.
bool NothingKeptAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return false;
  }
  return true;
}

}  // namespace

// Opens the same file four times in turn: the store lays it out, plain SQLite fills it, the store
// reads and overwrites it, and a new store reads the result. Each connection is closed before the
// next opens, so values pass between them through the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fuzzed(data, size);
  const fs::path& folder = EmptyScratchFolder("fuzz_store_values");
  const fs::path file = folder / "save.db";
  platform::ResetClassWideState();
  platform::Log::Clear();
  { platform::SqliteStore made(file); }  // the store's own empty layout

  // Has an entry for every game key, also for those without a row, so that a value appearing from
  // nowhere is caught as well.
  std::map<std::string, std::optional<StoredValue>> expected;
  {
    sqlite3* db = nullptr;
    Require(sqlite3_open(file.c_str(), &db) == SQLITE_OK);
    for (const std::string& key : AllGameKeys()) {
      if (!fuzzed.ConsumeBool()) {
        expected[key] = std::nullopt;
        continue;
      }
      const Row row = FuzzedRow(fuzzed);
      Insert(db, key, row);
      expected[key] = row.expected;
    }
    sqlite3_close(db);
  }

  {
    platform::SqliteStore store(file);
    // Checked straight after opening: bad rows alone must not make the store set the whole file
    // aside.
    Require(NothingKeptAside(folder));
    for (const auto& [key, value] : expected) Require(Same(store.Get(key), value));
    // Writing every key over the damaged rows mends them.
    for (const std::string& key : AllGameKeys()) {
      // A key that draws no value keeps its row and its expectation, so an unreadable row left
      // alone must still read as absent after the next opening.
      if (const auto value = FuzzedValue(fuzzed)) {
        store.Set(key, *value);
        expected[key] = value;
      }
    }
  }
  // The earlier store went with its scope and no Commit was called, so its destruction must have
  // been enough to save the values.
  platform::SqliteStore again(file);
  Require(NothingKeptAside(folder));
  for (const auto& [key, value] : expected) Require(Same(again.Get(key), value));
  return 0;
}
