#pragma once

#include <string>
#include <vector>

namespace platform {

// A model the scene shows and the nodes and clips it relies on.
struct ModelNeed {
  std::string name;  // the file "<resources>/models/<name>.glb"
  std::vector<std::string> nodes;
  std::vector<std::string> clips;
};

// What the scene content declares as it builds looks on models, so that
// whatever draws the scene loads and checks them all once, at start-up,
// and a run that draws nothing reads no model file.
class ModelNeeds {
 public:
  // Adds to what was declared under this name.
  static void Add(const std::string& name, const std::vector<std::string>& nodes = {},
                  const std::vector<std::string>& clips = {});
  static const std::vector<ModelNeed>& All();
};

}  // namespace platform
