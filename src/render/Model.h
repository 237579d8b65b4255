#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "render/MeshShapes.h"

namespace render {

// A node of a model: its place in its parent (or the model) and the mesh it
// shows, if any (an index into Model::meshes).
struct ModelNode {
  std::string name;
  int parent = -1;  // always an earlier node
  int mesh = -1;
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// Keyframes of one of a node's placements, played linearly (rotations
// along the shorter arc) and held before the first and after the last.
struct ModelChannel {
  enum class Path { Translation, Rotation, Scale };
  int node = 0;
  Path path = Path::Translation;
  std::vector<float> times;       // seconds, rising
  std::vector<glm::vec4> values;  // xyz, or a rotation's xyzw
};

struct ModelClip {
  std::string name;
  float length = 0.0f;  // the last keyframe's time
  std::vector<ModelChannel> channels;
};

// A model as loaded: nodes with parents before their children, meshes in
// the model's units, node animations.
struct Model {
  std::string name;
  std::vector<ModelNode> nodes;
  std::vector<MeshData> meshes;
  std::vector<ModelClip> clips;
  // Round the model's origin, enough to hold every mesh in its rest pose.
  float radius = 0.0f;

  const ModelClip* FindClip(std::string_view clip) const;
  const ModelNode* FindNode(std::string_view node) const;
};

// Every node's placement in the model's space, with `clip` (null: none)
// posed at `seconds` (held at its ends). `out` is reused.
void PoseNodes(const Model& model, const ModelClip* clip, float seconds,
               std::vector<glm::mat4>& out);

}  // namespace render
