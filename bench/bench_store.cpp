/*
 * Measures what saving and reading cost: a thousand changed values with one commit in SQLite, and
 * a single float read through PlayerPrefs over either store. The read loop is shared and works on
 * whichever store PlayerPrefs::Use() installed last, so a benchmark must install its own first.
 * The SQLite runs write to a scratch folder that has to outlast the store using it.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/StoreKeys.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;

// A save file in a folder of its own, removed afterwards.
class ScratchSave {
 public:
  ScratchSave() {
    // mkdtemp overwrites the six X's in place, so it needs a writable string, which then holds the
    // folder's real path.
    std::string pattern = (fs::temp_directory_path() / "citysweep-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
    folder_ = pattern;
  }
  ~ScratchSave() { fs::remove_all(folder_); }
  fs::path file() const { return folder_ / "citysweep.db"; }

 private:
  fs::path folder_;
};

// Target: under 5 ms for 1,000 changed values and their commit.
void BM_SqliteStoreThousandWritesOneCommit(benchmark::State& state) {
  // Declared before the store, so that the store is destroyed first and the folder removed after
  // it.
  ScratchSave save;
  platform::SqliteStore store(save.file());
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i)
    keys.push_back(
        StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, "World_" + std::to_string(i)));
  float value = 0.0f;
  for (auto _ : state) {
    // A new value each round makes each Set a real change.
    value += 1.0f;
    for (const auto& key : keys) store.Set(key, value);
    store.Commit();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SqliteStoreThousandWritesOneCommit)->Unit(benchmark::kMillisecond);

// Target: under 100 ns for a read through the typed facade.
void ReadFloat(benchmark::State& state) {
  const std::string key =
      StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, StoreKeys::DefaultWorld);
  // Written first, so that the reads find the key and do not fall back to the default.
  PlayerPrefs::SetFloat(key, 1500.0f);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetFloat(key, 0.0f));
}

void BM_PlayerPrefsGetFloatMemoryStore(benchmark::State& state) {
  PlayerPrefs::Use(std::make_unique<platform::MemoryStore>());
  ReadFloat(state);
}
BENCHMARK(BM_PlayerPrefsGetFloatMemoryStore);

void BM_PlayerPrefsGetFloatSqliteStore(benchmark::State& state) {
  ScratchSave save;
  PlayerPrefs::Use(std::make_unique<platform::SqliteStore>(save.file()));
  ReadFloat(state);
  // Replaces the SQLite store while its folder still exists; `save` removes the folder on return.
  PlayerPrefs::Use(std::make_unique<platform::MemoryStore>());
}
BENCHMARK(BM_PlayerPrefsGetFloatSqliteStore);

}  // namespace
