#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

// A named recipe for a fresh object tree (a "prefab"). Instantiating it makes a
// root object with the template's name and lets the recipe fill it; the tree's
// behaviours wake when the recipe has finished, with their fields set.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  // `name` as the objects made from it share it; made at the first use, and
  // again if the name has changed since.
  mutable std::shared_ptr<const std::string> sharedName{};

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
