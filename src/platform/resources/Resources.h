#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace platform {

// Something stored with the game and loaded by path.
class Asset {
 public:
  virtual ~Asset() = default;
};

// Binary data: a file "<root>/<path>.bytes" or bytes added by a test.
class BinaryAsset : public Asset {
 public:
  explicit BinaryAsset(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// An object template registered by the scene content under a path.
class TemplateAsset : public Asset {
 public:
  explicit TemplateAsset(Template recipe) : recipe_(std::move(recipe)) {}
  const Template& recipe() const { return recipe_; }

 private:
  Template recipe_;
};

// The game's resources: binary files under a root folder, plus what content
// and tests register in memory. Every load is counted.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();
  static void AddBinary(const std::string& path, std::vector<std::uint8_t> bytes);
  static void AddTemplate(const std::string& path, Template recipe);

  // Nothing when no resource has this path.
  static std::shared_ptr<Asset> Load(const std::string& path);
  static std::size_t loadCount();
};

}  // namespace platform
