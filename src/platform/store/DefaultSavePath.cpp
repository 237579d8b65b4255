/*
 * Works out where the save database goes from the environment, and makes its folder on request.
 * DefaultPath only computes the path; PreparedDefaultPath calls it and then touches the disk.
 */
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/store/SqliteStore.h"

namespace platform {

namespace fs = std::filesystem;

fs::path SqliteStore::DefaultPath() {
  // A relative XDG_DATA_HOME is to be ignored, as if unset.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "citysweep" / "citysweep.db";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, since it would give a path relative to the working directory.
  if (!home || !*home) {
    throw std::runtime_error("cannot find the save folder: neither XDG_DATA_HOME nor HOME is set");
  }
  return fs::path(home) / ".local" / "share" / "citysweep" / "citysweep.db";
}

fs::path SqliteStore::PreparedDefaultPath() {
  const fs::path file = DefaultPath();
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) {
    throw std::runtime_error("cannot make the save folder \"" + file.parent_path().string() +
                             "\": " + error.message());
  }
  return file;
}

}  // namespace platform
