// The SQLite save store on a file of arbitrary bytes: it opens (a damaged file
// is kept aside byte for byte and an empty store starts), it writes, and the
// file it wrote opens again as it was left.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file kept aside, if any.
std::optional<fs::path> KeptAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("save.db.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      return entry.path();
    }
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = EmptyScratchFolder("fuzz_store_bytes");
  const fs::path file = folder / "save.db";
  const std::vector<std::uint8_t> input(data, data + size);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::ResetClassWideState();
  platform::Log::Clear();

  std::size_t keys = 0;
  {
    platform::SqliteStore store(file);  // a writable folder: it must start
    if (const auto kept = KeptAside(folder); kept && Bytes(*kept) != input) std::abort();
    store.Set("fuzz", std::int32_t{7});
    store.Commit();
    keys = store.HasKey("fuzz") ? 1 : 0;
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("save.db.damaged-")) fs::remove(entry.path());
  }
  platform::SqliteStore again(file);
  const auto value = again.Get("fuzz");
  if (KeptAside(folder) || keys != 1 || !value ||
      *value != platform::StoredValue(std::int32_t{7})) {
    std::abort();
  }
  return 0;
}
