#pragma once

#include <cstdint>

namespace render {

// Keeps SDL's subsystems open for as long as it lives; SDL counts their
// users, so any number of these may exist at once. Throws
// with SDL's reason when a subsystem cannot start.
class SdlLibrary {
 public:
  explicit SdlLibrary(std::uint32_t subsystems);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

 private:
  std::uint32_t subsystems_;
};

}  // namespace render
