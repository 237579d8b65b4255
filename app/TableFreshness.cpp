/*
 * Compares file modification times to tell whether compiled tables lag behind what they are made
 * from. The script is held against the oldest CSV first, then the newest CSV against the oldest
 * table; the first lag found supplies the message.
 */
#include "TableFreshness.h"

#include <chrono>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct Dated {
  fs::path file;
  fs::file_time_type time;
};

// The oldest (or newest) file of `folder` ending in `extension`.
std::optional<Dated> Extreme(const fs::path& folder, const std::string& extension, bool newest) {
  std::optional<Dated> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != extension) continue;
    const fs::file_time_type time = entry.last_write_time(error);
    if (error) continue;
    if (!found || (newest ? time > found->time : time < found->time)) found = {entry.path(), time};
  }
  return found;
}

// A checkout writes the script and the CSVs together, in any order; an edit
// comes later than this.
constexpr std::chrono::seconds kWrittenTogether{5};

}  // namespace

std::optional<std::string> StaleTablesWarning(const fs::path& compiled, const fs::path& sources) {
  const auto oldestTable = Extreme(compiled, ".bytes", false);
  const auto newestCsv = Extreme(sources, ".csv", true);
  const auto oldestCsv = Extreme(sources, ".csv", false);
  if (!oldestTable || !newestCsv) return std::nullopt;
  const fs::path script = sources / "generate.py";
  std::error_code error;
  const fs::file_time_type scriptTime = fs::last_write_time(script, error);
  // With the oldest CSV at 12:00:00, a script of 12:00:04 passes and one of 12:00:06 warns; a
  // missing script sets `error` and skips this test.
  if (!error && scriptTime > oldestCsv->time + kWrittenTogether) {
    return script.string() + " is newer than the CSVs it writes (" + oldestCsv->file.string() +
           "); make tables runs it and compiles them";
  }
  // Whole folders are compared: a CSV of 10:02 warns beside a table of 10:00, even one of another
  // name.
  if (newestCsv->time > oldestTable->time) {
    return newestCsv->file.string() + " is newer than the compiled " + oldestTable->file.string() +
           "; make tables compiles it";
  }
  return std::nullopt;
}
