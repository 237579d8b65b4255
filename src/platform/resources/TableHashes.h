#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

// Every table file the game can load from `root` ("<root>/ExcelData/*.bytes"), by
// file name, with the ContentHash of its bytes. Throws naming the file when
// one cannot be read.
std::map<std::string, std::string> TableHashes(const std::filesystem::path& root);

}  // namespace platform
