#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TableBuildResult {
  std::vector<std::string> errors;
  std::vector<std::filesystem::path> written;
};

// Compiles every "<file name>.csv" of `csvDir` into "<outDir>/<file name>.bytes".
// Every CSV is read and checked as `tables check` checks the compiled files
// before anything is written, and nothing is written when any of them is
// wrong; each file is written under a temporary name and then
// renamed, so a failed build leaves no partial file.
TableBuildResult BuildTables(const std::filesystem::path& csvDir,
                             const std::filesystem::path& outDir);
