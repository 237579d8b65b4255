/*
 * Turns a binary glTF file into a Model, throwing an error that names the file when something in
 * it cannot be used. ReadModelFile loads the bytes and ReadModelBytes does the rest: it walks the
 * scene's node tree, reads each mesh when a node first shows it, then reads the clips and measures
 * the radius. Numbers from the file's buffers come through ReadFloats, which checks the accessor
 * and widens the values to float. The nodes must be placed before the clips are read, since
 * channels are translated from the file's node numbers to the model's.
 */
#include "render/ModelFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace render {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
  throw std::runtime_error("model file " + file.string() + ": " + what);
}

// An accessor's elements as floats, `width` each, checked against its buffer.
std::vector<float> ReadFloats(const tinygltf::Model& gltf, int index, int width,
                              const std::filesystem::path& file, const char* what) {
  // An attribute the mesh does not have arrives here as -1, which is how missing positions or
  // normals are refused.
  if (index < 0 || static_cast<std::size_t>(index) >= gltf.accessors.size()) {
    Fail(file, std::string("no ") + what);
  }
  const tinygltf::Accessor& accessor = gltf.accessors[static_cast<std::size_t>(index)];
  const int components =
      tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  // The element type must have just the width the caller asks for, and an accessor without a
  // buffer view is refused too.
  if (components != width || accessor.bufferView < 0 ||
      static_cast<std::size_t>(accessor.bufferView) >= gltf.bufferViews.size()) {
    Fail(file, std::string("a damaged ") + what);
  }
  const tinygltf::BufferView& view =
      gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  const int size =
      tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  if (size <= 0 || view.buffer < 0 ||
      static_cast<std::size_t>(view.buffer) >= gltf.buffers.size()) {
    Fail(file, std::string("a damaged ") + what);
  }
  const std::vector<unsigned char>& data = gltf.buffers[static_cast<std::size_t>(view.buffer)].data;
  // A byteStride of 0 means the elements lie next to each other, so the stride is the element's
  // own size: 12 bytes for three floats.
  const std::size_t stride =
      view.byteStride ? view.byteStride : static_cast<std::size_t>(size * width);
  const std::size_t start = view.byteOffset + accessor.byteOffset;
  // The last element needs only its own bytes, not a whole stride: 10 elements of 12 bytes at
  // stride 24 need 24 * 9 + 12 = 228 bytes after the start. A count of 0 is taken apart because
  // count - 1 would wrap round.
  const std::size_t need =
      accessor.count == 0 ? 0 : start + stride * (accessor.count - 1) + size * width;
  if (need > data.size() || need > view.byteOffset + view.byteLength) {
    Fail(file, std::string(what) + " past the end of its buffer");
  }
  std::vector<float> out;
  out.reserve(accessor.count * static_cast<std::size_t>(width));
  for (std::size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* at = data.data() + start + stride * i;
    for (int c = 0; c < width; ++c) {
      const unsigned char* p = at + c * size;
      float value = 0.0f;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          // Copied rather than cast, since the bytes need not be aligned for a float.
          std::memcpy(&value, p, sizeof value);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          // Normalized integers stand for 0 to 1, so 255 becomes 1.0; others, such as indices,
          // keep their value.
          value = accessor.normalized ? *p / 255.0f : *p;
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t v;
          std::memcpy(&v, p, sizeof v);
          value = accessor.normalized ? v / 65535.0f : v;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          std::uint32_t v;
          std::memcpy(&v, p, sizeof v);
          // A float holds whole numbers exactly up to 16777216. Larger ones may round, but as
          // indices they are far beyond the vertex limit in ReadMesh and are refused there.
          value = static_cast<float>(v);
          break;
        }
        default:
          Fail(file, std::string("an unread kind of number in ") + what);
      }
      // Only float components can fail this. It keeps NaN out of the comparisons and the radius
      // later on.
      if (!std::isfinite(value)) Fail(file, std::string("a number that is not finite in ") + what);
      out.push_back(value);
    }
  }
  return out;
}

// Joins all the mesh's primitives into one vertex list and one index list. Each primitive must
// have positions and normals in equal number; colours and indices are optional.
MeshData ReadMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& mesh,
                  const std::filesystem::path& file) {
  MeshData out;
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
      Fail(file, "mesh " + mesh.name + " is not triangles");
    const auto attribute = [&](const char* name) {
      const auto found = primitive.attributes.find(name);
      return found == primitive.attributes.end() ? -1 : found->second;
    };
    const std::vector<float> positions =
        ReadFloats(gltf, attribute("POSITION"), 3, file, "positions");
    const std::vector<float> normals = ReadFloats(gltf, attribute("NORMAL"), 3, file, "normals");
    const std::size_t count = positions.size() / 3;
    if (normals.size() != positions.size())
      Fail(file, "mesh " + mesh.name + " has unequal attributes");
    std::vector<float> colors;
    if (attribute("COLOR_0") >= 0) {
      const tinygltf::Accessor& accessor =
          gltf.accessors[static_cast<std::size_t>(attribute("COLOR_0"))];
      // Anything but three components is read as four, and ReadFloats refuses it if it is not.
      const int width = accessor.type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
      colors = ReadFloats(gltf, attribute("COLOR_0"), width, file, "vertex colours");
      if (colors.size() != count * static_cast<std::size_t>(width)) {
        Fail(file, "mesh " + mesh.name + " has unequal attributes");
      }
      // Widened to four with an alpha of 1, so the loop below can step by four whatever the file
      // held.
      if (width == 3) {
        std::vector<float> four;
        for (std::size_t i = 0; i < count; ++i) {
          four.insert(four.end(), {colors[3 * i], colors[3 * i + 1], colors[3 * i + 2], 1.0f});
        }
        colors = std::move(four);
      }
    }
    const std::size_t first = out.vertices.size();
    // The indices are 16 bits wide and count through all the primitives, so the limit is on the
    // running total, not on one primitive.
    if (first + count > 65535) Fail(file, "mesh " + mesh.name + " has too many vertices");
    for (std::size_t i = 0; i < count; ++i) {
      MeshVertex vertex;
      vertex.position = {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]};
      vertex.normal = {normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]};
      // Without colours the vertex keeps MeshVertex's default white.
      if (!colors.empty()) {
        vertex.color = {colors[4 * i], colors[4 * i + 1], colors[4 * i + 2], colors[4 * i + 3]};
      }
      out.vertices.push_back(vertex);
    }
    std::vector<float> indices;
    if (primitive.indices >= 0) {
      indices = ReadFloats(gltf, primitive.indices, 1, file, "indices");
    } else {
      // With no indices the vertices are taken in order, three to a triangle.
      for (std::size_t i = 0; i < count; ++i) indices.push_back(static_cast<float>(i));
    }
    if (indices.size() % 3 != 0) Fail(file, "mesh " + mesh.name + " has a broken triangle");
    for (const float index : indices) {
      // Checked against this primitive's own count, before the shift, so that an index cannot
      // reach into another primitive's vertices.
      if (index < 0.0f || index >= static_cast<float>(count)) {
        Fail(file, "mesh " + mesh.name + " points past its vertices");
      }
      // Moves the index past the earlier primitives' vertices: index 3 in a primitive that starts
      // at vertex 24 becomes 27.
      out.indices.push_back(static_cast<std::uint16_t>(first + static_cast<std::size_t>(index)));
    }
  }
  return out;
}

// glTF leaves out a placement that is the default, which arrives as an empty list and gives
// `otherwise`.
glm::vec3 Vec3(const std::vector<double>& values, glm::vec3 otherwise) {
  return values.size() == 3 ? glm::vec3(values[0], values[1], values[2]) : otherwise;
}

// `nodeAt` gives the model's index for each of the file's nodes, -1 for one the scene does not
// reach; a channel that moves such a node is refused.
ModelClip ReadClip(const tinygltf::Model& gltf, const tinygltf::Animation& animation,
                   const std::vector<int>& nodeAt, const std::filesystem::path& file) {
  ModelClip clip;
  clip.name = animation.name;
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    // Weights blend morph targets, which ModelChannel has no path for.
    if (channel.target_path == "weights") continue;
    if (channel.sampler < 0 ||
        static_cast<std::size_t>(channel.sampler) >= animation.samplers.size() ||
        channel.target_node < 0 || static_cast<std::size_t>(channel.target_node) >= nodeAt.size() ||
        nodeAt[static_cast<std::size_t>(channel.target_node)] < 0) {
      Fail(file, "clip " + clip.name + " has a damaged channel");
    }
    const tinygltf::AnimationSampler& sampler =
        animation.samplers[static_cast<std::size_t>(channel.sampler)];
    ModelChannel out;
    out.node = nodeAt[static_cast<std::size_t>(channel.target_node)];
    const bool rotation = channel.target_path == "rotation";
    out.path = rotation                         ? ModelChannel::Path::Rotation
               : channel.target_path == "scale" ? ModelChannel::Path::Scale
                                                : ModelChannel::Path::Translation;
    const int width = rotation ? 4 : 3;
    out.times = ReadFloats(gltf, sampler.input, 1, file, "keyframe times");
    const std::vector<float> values = ReadFloats(gltf, sampler.output, width, file, "keyframes");
    // Cubic splines keep a tangent either side of each value: take the values.
    const std::size_t per = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // Posing reads the first and last key unasked and searches the times by halves, so a channel
    // must have at least one key, one value for each time, and times that never fall.
    if (out.times.empty() || values.size() != out.times.size() * width * per ||
        !std::is_sorted(out.times.begin(), out.times.end())) {
      Fail(file, "clip " + clip.name + " has damaged keyframes");
    }
    for (std::size_t k = 0; k < out.times.size(); ++k) {
      // Skips the leading tangent of a spline: key 2 of a translation starts at float (2 * 3 + 1)
      // * 3 = 21, where a plain channel has it at 6.
      const float* v = &values[(k * per + (per == 3 ? 1 : 0)) * width];
      // The fourth number is read only for rotations; for the last key of a plain three-wide
      // channel it would lie past the end.
      out.values.emplace_back(v[0], v[1], v[2], rotation ? v[3] : 0.0f);
    }
    // Channels may end at different times; the clip lasts as long as the longest.
    clip.length = std::max(clip.length, out.times.back());
    clip.channels.push_back(std::move(out));
  }
  return clip;
}

}  // namespace

Model ReadModelFile(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) Fail(file, "no such file");
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  // A file that could not be opened leaves the stream failed without being at its end, which is
  // told apart here from a file that is merely empty.
  if (!in && !in.eof()) Fail(file, "cannot be read");
  return ReadModelBytes(bytes, file);
}

// `file` is not opened here: it gives the model its name and the errors their subject.
Model ReadModelBytes(const std::vector<unsigned char>& bytes, const std::filesystem::path& file) {
  tinygltf::TinyGLTF reader;
  tinygltf::Model gltf;
  std::string error;
  std::string warning;
  if (bytes.empty() || !reader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(),
                                                    static_cast<unsigned int>(bytes.size()))) {
    Fail(file, error.empty() ? "not a glTF binary file" : error);
  }
  Model model;
  model.name = file.stem().string();
  // A file that names no default scene gets its first one.
  const std::size_t sceneIndex =
      gltf.defaultScene >= 0 ? static_cast<std::size_t>(gltf.defaultScene) : 0;
  if (sceneIndex >= gltf.scenes.size()) Fail(file, "no scene");
  // Parents before their children, in the order the file lists them.
  std::vector<int> nodeAt(gltf.nodes.size(), -1);
  std::vector<std::pair<int, int>> due;  // (file's node, model's parent)
  for (const int root : gltf.scenes[sceneIndex].nodes) due.emplace_back(root, -1);
  std::vector<int> meshAt(gltf.meshes.size(), -1);
  // The list grows while it is walked, so it is indexed, and the pair is copied before anything is
  // added. Nodes come out level by level: a root with children B and C, where B has a child D,
  // gives root, B, C, D with parents -1, 0, 0, 1.
  for (std::size_t next = 0; next < due.size(); ++next) {
    const auto [index, parent] = due[next];
    // A node met a second time has two parents or is its own ancestor. Refusing it also ends the
    // walk on a tree that loops.
    if (index < 0 || static_cast<std::size_t>(index) >= gltf.nodes.size() ||
        nodeAt[static_cast<std::size_t>(index)] >= 0) {
      Fail(file, "a damaged node tree");
    }
    const tinygltf::Node& from = gltf.nodes[static_cast<std::size_t>(index)];
    ModelNode node;
    node.name = from.name;
    node.parent = parent;
    node.translation = Vec3(from.translation, glm::vec3(0.0f));
    node.scale = Vec3(from.scale, glm::vec3(1.0f));
    // glTF stores a rotation as x, y, z, w, while glm's constructor takes w first.
    if (from.rotation.size() == 4) {
      node.rotation =
          glm::quat(static_cast<float>(from.rotation[3]), static_cast<float>(from.rotation[0]),
                    static_cast<float>(from.rotation[1]), static_cast<float>(from.rotation[2]));
    }
    // A ModelNode holds only translation, rotation and scale, which is also what the channels
    // replace one by one, so a matrix has nowhere to go.
    if (from.matrix.size() == 16) Fail(file, "node " + from.name + " is placed by a matrix");
    if (from.mesh >= 0) {
      if (static_cast<std::size_t>(from.mesh) >= gltf.meshes.size())
        Fail(file, "node " + from.name + " has no mesh");
      // Nodes that show the same mesh share one copy, and a mesh that no node in the scene shows
      // is not read.
      int& mesh = meshAt[static_cast<std::size_t>(from.mesh)];
      if (mesh < 0) {
        mesh = static_cast<int>(model.meshes.size());
        model.meshes.push_back(
            ReadMesh(gltf, gltf.meshes[static_cast<std::size_t>(from.mesh)], file));
      }
      node.mesh = mesh;
    }
    const int at = static_cast<int>(model.nodes.size());
    nodeAt[static_cast<std::size_t>(index)] = at;
    model.nodes.push_back(std::move(node));
    // Children are queued with this node's index in the model, not the file's, ready to become
    // their `parent`.
    for (const int child : from.children) due.emplace_back(child, at);
  }
  for (const tinygltf::Animation& animation : gltf.animations) {
    model.clips.push_back(ReadClip(gltf, animation, nodeAt, file));
  }
  std::vector<glm::mat4> rest;
  // No clip gives the rest pose; the radius is the distance from the model's origin to the
  // farthest vertex placed by it, so a clip may carry vertices beyond it.
  PoseNodes(model, nullptr, 0.0f, rest);
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    if (model.nodes[i].mesh < 0) continue;
    for (const MeshVertex& vertex :
         model.meshes[static_cast<std::size_t>(model.nodes[i].mesh)].vertices) {
      model.radius = std::max(model.radius,
                              glm::length(glm::vec3(rest[i] * glm::vec4(vertex.position, 1.0f))));
    }
  }
  return model;
}

}  // namespace render
