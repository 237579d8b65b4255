#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/resources/ModelNeeds.h"
#include "render/Model.h"

namespace render {

// The models a scene shows, read once when drawing starts, and the mesh
// each of their meshes is drawn with (ModelMesh, numbered across models).
class ModelLibrary {
 public:
  // Reads "<folder>/<name>.glb" for each need and checks that it has the
  // nodes and clips asked for. Throws naming the file at the first fault.
  void Load(const std::filesystem::path& folder, const std::vector<platform::ModelNeed>& needs);

  // Null for a model that was not loaded.
  const Model* Find(std::string_view name) const;
  // The first ModelMesh index of a loaded model's meshes.
  std::size_t FirstMesh(const Model& model) const;
  // Every model's meshes in their ModelMesh order.
  std::vector<const MeshData*> Meshes() const;

 private:
  struct Entry {
    Model model;
    std::size_t firstMesh = 0;
  };
  std::vector<Entry> models_;
  std::size_t meshCount_ = 0;
};

// Where the game keeps its models: "models" in the resources' folder.
std::filesystem::path ModelFolder();

}  // namespace render
