/*
 * Reads the model files a scene needs, stops with an error at the first one lacking a node or clip
 * asked for, and numbers the meshes in one run across models. Load stores each model with the
 * count of meshes before it, and Meshes walks the models in that same order. So FirstMesh plus a
 * mesh's place in its model is that mesh's index in the list from Meshes.
 */
#include "render/ModelLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "platform/resources/Resources.h"
#include "render/ModelFile.h"

namespace render {

void ModelLibrary::Load(const std::filesystem::path& folder,
                        const std::vector<platform::ModelNeed>& needs) {
  for (const platform::ModelNeed& need : needs) {
    if (Find(need.name)) continue;
    const std::filesystem::path file = folder / (need.name + ".glb");
    Model model = ReadModelFile(file);
    for (const std::string& node : need.nodes) {
      if (!model.FindNode(node)) {
        throw std::runtime_error("model file " + file.string() + ": no node \"" + node + "\"");
      }
    }
    for (const std::string& clip : need.clips) {
      if (!model.FindClip(clip)) {
        throw std::runtime_error("model file " + file.string() + ": no clip \"" + clip + "\"");
      }
    }
    // Counted before the move below takes the meshes away. After models of 3 and 2 meshes,
    // firstMesh is 0 and 3, and meshCount_ is 5.
    const std::size_t meshes = model.meshes.size();
    models_.push_back({std::move(model), meshCount_});
    meshCount_ += meshes;
  }
}

// The pointer reaches into models_, so a later Load that adds models can leave it dangling.
const Model* ModelLibrary::Find(std::string_view name) const {
  for (const Entry& entry : models_) {
    if (entry.model.name == name) return &entry.model;
  }
  return nullptr;
}

// Matches by address, so pass the model Find returned, not a copy: a copy gets 0, the first
// model's number.
std::size_t ModelLibrary::FirstMesh(const Model& model) const {
  for (const Entry& entry : models_) {
    if (&entry.model == &model) return entry.firstMesh;
  }
  return 0;
}

std::vector<const MeshData*> ModelLibrary::Meshes() const {
  std::vector<const MeshData*> out;
  for (const Entry& entry : models_) {
    for (const MeshData& mesh : entry.model.meshes) out.push_back(&mesh);
  }
  return out;
}

std::filesystem::path ModelFolder() {
  return platform::Resources::root() / "models";
}

}  // namespace render
