/*
 * Hashes each regular .bytes file directly inside the table folder, without descending into
 * subfolders. The map orders the results by file name, whatever order the directory lists them in.
 */
#include "platform/resources/TableHashes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/resources/ContentHash.h"

namespace platform {

std::map<std::string, std::string> TableHashes(const std::filesystem::path& root) {
  std::map<std::string, std::string> hashes;
  const std::filesystem::path folder = root / "ExcelData";
  // A missing folder gives an empty map; the iterator below would throw on it.
  if (!std::filesystem::is_directory(folder)) return hashes;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".bytes") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + entry.path().string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    hashes[entry.path().filename().string()] = ContentHash(bytes);
  }
  return hashes;
}

}  // namespace platform
