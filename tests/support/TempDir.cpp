/*
 * Gives a test its own folder and clears it away afterwards, ignoring errors there because a
 * destructor must not throw.
 */
#include "support/TempDir.h"

#include <fstream>
#include <random>
#include <system_error>

namespace testing_support {

std::filesystem::path TempRoot() {
  std::error_code missing;
  const auto system = std::filesystem::temp_directory_path(missing);
  return missing ? std::filesystem::path("/tmp") : system;
}

TempDir::TempDir() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const auto base = TempRoot();
  do {
    // An existing folder makes create_directory return false and another name is drawn; other
    // failures throw.
    path_ = base / ("citysweep-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
  // Tests may leave read-only folders behind.
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (fs::recursive_directory_iterator it(path_, ignored), end; it != end; it.increment(ignored)) {
    // A folder is opened up here before the next increment descends into it.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& text) const {
  const auto file = path_ / name;
  // The temporary stream closes with this statement, so the file is complete on return.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

}  // namespace testing_support
