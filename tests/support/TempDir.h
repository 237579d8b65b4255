#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The folder temporary test folders go under: the system's temporary folder
// ($TMPDIR), or /tmp when that names a folder that is not there.
std::filesystem::path TempRoot();

// A fresh folder under TempRoot(), removed with its contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Writes `text` to the file `name` in this folder and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
