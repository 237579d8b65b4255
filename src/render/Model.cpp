/*
 * Finds a model's clips and nodes by name and poses its nodes. PoseNodes starts from each node's
 * own placement, lets the clip's channels replace parts of it with what Sample reads at the given
 * time, then multiplies the results down the tree.
 */
#include "render/Model.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {

struct Placement {
  glm::vec3 translation;
  glm::quat rotation;
  glm::vec3 scale;
};

glm::vec4 Sample(const ModelChannel& channel, float seconds) {
  const std::vector<float>& times = channel.times;
  if (seconds <= times.front()) return channel.values.front();
  if (seconds >= times.back()) return channel.values.back();
  // Finds the first key strictly later, so times[k - 1] <= seconds < times[k]: with keys 0, 0.5
  // and 1, 0.75 gives k = 2 and t = 0.5.
  const auto after = std::upper_bound(times.begin(), times.end(), seconds);
  const auto k = static_cast<std::size_t>(after - times.begin());
  const float t = (seconds - times[k - 1]) / std::max(times[k] - times[k - 1], 1e-6f);
  const glm::vec4& a = channel.values[k - 1];
  const glm::vec4& b = channel.values[k];
  if (channel.path != ModelChannel::Path::Rotation) return a + (b - a) * t;
  const glm::quat qa(a.w, a.x, a.y, a.z);
  glm::quat qb(b.w, b.x, b.y, b.z);
  // q and -q are the same rotation; flipping one keeps the blend on the shorter arc.
  if (glm::dot(qa, qb) < 0.0f) qb = -qb;
  const glm::quat q = glm::normalize(glm::slerp(qa, qb, t));
  return {q.x, q.y, q.z, q.w};
}

}  // namespace

const ModelClip* Model::FindClip(std::string_view clip) const {
  const auto found = std::ranges::find(clips, clip, &ModelClip::name);
  return found == clips.end() ? nullptr : &*found;
}

const ModelNode* Model::FindNode(std::string_view node) const {
  const auto found = std::ranges::find(nodes, node, &ModelNode::name);
  return found == nodes.end() ? nullptr : &*found;
}

void PoseNodes(const Model& model, const ModelClip* clip, float seconds,
               std::vector<glm::mat4>& out) {
  // Kept between calls to reuse its storage, one per thread.
  thread_local std::vector<Placement> placed;
  placed.clear();
  for (const ModelNode& node : model.nodes) {
    placed.push_back({node.translation, node.rotation, node.scale});
  }
  if (clip) {
    for (const ModelChannel& channel : clip->channels) {
      const glm::vec4 value = Sample(channel, seconds);
      Placement& at = placed[static_cast<std::size_t>(channel.node)];
      switch (channel.path) {
        case ModelChannel::Path::Translation:
          at.translation = glm::vec3(value);
          break;
        case ModelChannel::Path::Rotation:
          at.rotation = glm::quat(value.w, value.x, value.y, value.z);
          break;
        case ModelChannel::Path::Scale:
          at.scale = glm::vec3(value);
          break;
      }
    }
  }
  out.resize(model.nodes.size());
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const Placement& at = placed[i];
    // Scaling the rotation's columns applies scale first, then rotation, then translation.
    glm::mat4 local = glm::mat4_cast(at.rotation);
    local[0] *= at.scale.x;
    local[1] *= at.scale.y;
    local[2] *= at.scale.z;
    local[3] = glm::vec4(at.translation, 1.0f);
    const int parent = model.nodes[i].parent;
    // The parent's matrix is already final because parents come earlier in the list.
    out[i] = parent < 0 ? local : out[static_cast<std::size_t>(parent)] * local;
  }
}

}  // namespace render
