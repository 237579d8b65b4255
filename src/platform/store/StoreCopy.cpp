/*
 * Saves, loads and fingerprints whole sets of store entries, leaving the file format to
 * SqliteStore. Reading opens a duplicate in a scratch folder, because opening a store can itself
 * change files, such as moving a damaged one aside. The hash covers the entries' own bytes, not
 * the file's.
 */
#include "platform/store/StoreCopy.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/resources/ContentHash.h"
#include "platform/store/SqliteStore.h"

namespace platform {

namespace {

// The -wal and -shm files go too, so that a log left by the old database never meets the new one.
void RemoveWithCompanions(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ignored;
    std::filesystem::remove(file.string() + suffix, ignored);
  }
}

// A folder of its own under the system's temporary folder, gone with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "citysweep-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

template <typename T>
void Append(std::vector<std::uint8_t>& bytes, const T& value) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof value);
}

// The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a", "bc"
// give different bytes.
void AppendText(std::vector<std::uint8_t>& bytes, const std::string& text) {
  Append(bytes, static_cast<std::uint64_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

}  // namespace

void WriteStoreCopy(const StoreEntries& entries, const std::filesystem::path& file) {
  // Must come before the store opens, or the old keys would be loaded and kept beside the new
  // ones.
  RemoveWithCompanions(file);
  SqliteStore copy(file);
  for (const auto& [key, value] : entries) copy.Set(key, value);
  copy.Commit();
}

StoreEntries ReadStoreCopy(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) {
    throw std::runtime_error(file.string() + ": no such save file");
  }
  const ScratchFolder scratch;
  const std::filesystem::path copy = scratch.path() / "save.db";
  std::filesystem::copy_file(file, copy);
  // Recent commits may still sit only in the -wal file, so the main file alone could read as
  // older.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(companion)) {
      std::filesystem::copy_file(companion, copy.string() + suffix);
    }
  }
  // The temporary store closes at the end of this statement, before scratch removes its folder.
  return SqliteStore(copy).Entries();
}

std::string StoreHash(const StoreEntries& entries) {
  std::vector<std::uint8_t> bytes;
  for (const auto& [key, value] : entries) {
    AppendText(bytes, key);
    // The type index keeps an int 0 and a float 0, both four zero bytes, apart.
    bytes.push_back(static_cast<std::uint8_t>(value.index()));
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      Append(bytes, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
      Append(bytes, *real);
    } else {
      AppendText(bytes, std::get<std::string>(value));
    }
  }
  return ContentHash(bytes);
}

}  // namespace platform
