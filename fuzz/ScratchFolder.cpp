/*
 * Keeps one scratch folder per process and clears it at each call; only the first call's `name`
 * counts, as the path is then fixed.
 */
#include "ScratchFolder.h"

#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

const fs::path& EmptyScratchFolder(const std::string& name) {
  static const fs::path folder = [&] {
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  return folder;
}
