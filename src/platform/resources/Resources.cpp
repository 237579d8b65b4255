/*
 * Serves assets by path from one shared state, trying what was registered in memory before files
 * under the root. Registering a path again replaces its asset, while holders of the earlier
 * pointer keep theirs alive. Files are not cached, so each load reads the file anew and returns a
 * separate asset.
 */
#include "platform/resources/Resources.h"

#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/ClassWide.h"

namespace platform {

namespace {
struct ResourceState {
  std::filesystem::path root;
  std::unordered_map<std::string, std::shared_ptr<Asset>> registered;
  std::size_t loads = 0;
};
ClassWide<ResourceState> state;

std::shared_ptr<Asset> LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return std::make_shared<BinaryAsset>(std::move(bytes));
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  state->root = std::move(root);
}
const std::filesystem::path& Resources::root() {
  return state->root;
}

void Resources::AddBinary(const std::string& path, std::vector<std::uint8_t> bytes) {
  state->registered[path] = std::make_shared<BinaryAsset>(std::move(bytes));
}

void Resources::AddTemplate(const std::string& path, Template recipe) {
  state->registered[path] = std::make_shared<TemplateAsset>(std::move(recipe));
}

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
  // Counted before the lookup, so refused and failed loads count too.
  ++state->loads;
  if (const auto found = state->registered.find(path); found != state->registered.end()) {
    return found->second;
  }
  // Paths are the game's own constants; refuse anything that climbs out.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return nullptr;
  // Without a root, only registered assets can be found.
  if (state->root.empty()) return nullptr;
  // Appended as text, so a dot in the name survives: "a/b.c" opens "a/b.c.bytes" under the root.
  return LoadFile(state->root / (path + ".bytes"));
}

std::size_t Resources::loadCount() {
  return state->loads;
}

}  // namespace platform
