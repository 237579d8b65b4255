#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include "render/GlApi.h"

#include "render/DrawBatches.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/ModelLibrary.h"

namespace render {

// What draws a frame's sorted records on OpenGL 3.3 core, in the context
// current when it is made (and when it is used and destroyed): one mesh per
// shape and per model mesh (the models themselves drawn from one stream of
// placed vertices a batch), the programs, the glyph atlas's texture and the shadow map, made
// once. Each frame draws the cameras' worlds into a multisampled picture with
// depth, resolves it into the target framebuffer (through a picture of its
// own when the target does not hold sRGB colour) and draws the canvases and
// the overlay there, their edges smoothed by their shader. On a software
// rasteriser the frame is single-sampled and draws whole into the target
// when that holds sRGB colour and depth, or else into the picture, which is
// copied to the target at the end. A steady frame uploads
// only its instance data.
class GlDevice {
 public:
  static constexpr int kSamples = 4;
  static constexpr int kShadowMapSize = 512;

  // With a mesh for each shape and each of `models`' meshes. Throws with the
  // driver's words when a program does not build.
  explicit GlDevice(const ModelLibrary& models);
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // `background` in sRGB, where the list has no sky; `framebuffer` 0 is the window's.
  void Draw(const DrawList& sorted, const std::vector<Batch>& batches, const GlyphAtlas& atlas,
            glm::ivec2 size, GLuint framebuffer, const glm::vec4& background);

  // The draw calls the last frame made.
  int drawCalls() const { return drawCalls_; }

 private:
  // A program and where its uniforms are (-1: it has none of that name).
  struct Program {
    GLuint id = 0;
    GLint viewProjection = -1;
    GLint lightViewProjection = -1;
    GLint eye = -1;
    GLint forward = -1;
    GLint orthographic = -1;
    GLint fog = -1;
    GLint fogColor = -1;
    GLint shadowed = -1;
    GLint inverseViewProjection = -1;
    GLint top = -1;
    GLint horizon = -1;
    GLint shadowTexel = -1;
    GLint daylight = -1;
    GLint toLight = -1;
    GLint lightCount = -1;
    GLint lightPlaces = -1;
    GLint lightColors = -1;
  };
  struct ShadowMap {
    GLuint texture = 0;
    GLuint framebuffer = 0;
  };
  struct Mesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei count = 0;
  };

  void MakeMeshes(const ModelLibrary& models);
  void MakeMesh(const MeshData& data);
  // Shadow map `index`, made when first needed.
  const ShadowMap& ShadowMapAt(std::size_t index);
  void MakeShadowMap();
  void FitPicture(glm::ivec2 size);
  void UploadAtlas(const GlyphAtlas& atlas);
  // The records' instances, then those of the flat views' opaque interiors.
  void PackInstances(const DrawList& sorted, glm::ivec2 size);
  // The opaque interiors, packed from instance `first` on, into the depth only.
  void DrawOccluders(std::uint32_t first);
  void DrawBatch(const Batch& batch);
  // The models' vertices of every kModelMeshes batch, placed and tinted,
  // into one stream.
  void PackModels(const DrawList& sorted, const std::vector<Batch>& batches);
  void DrawModels(const Batch& batch);
  // The sun's view and shadow map of the view whose batches run from `first` to `end`.
  void DrawShadowsFor(const DrawList& sorted, const std::vector<Batch>& batches, std::size_t first,
                      std::size_t end);
  void DrawShadows(const ShadowMap& map, const View& view, const std::vector<Batch>& batches,
                   std::size_t first, std::size_t end, const glm::mat4& light);
  void Use(const Program& program, const View& view, const glm::mat4& light, bool shadowed);
  // Behind what the views' solids left empty, seen through `view`.
  void DrawSky(const View& view, const SkyShade& sky);
  // Where the flat views draw: the target itself, or a picture of its size in sRGB.
  GLuint FlatTarget(GLuint framebuffer, glm::ivec2 size);
  // Ends the worlds' views: their picture `world` resolved into `into`, unless that is it.
  void Resolve(GLuint world, GLuint into);

  int samples_;  // the world's per pixel, 0 for none
  Program lit_;
  Program shadow_;
  Program sprite_;
  Program glyph_;
  Program sky_;
  GLuint noVertices_ = 0;  // what the sky's triangle, made in its shader, draws from
  // This frame's haze: where it starts and 1 over its depth (0: none), its colour in linear light.
  glm::vec2 fog_{0.0f};
  glm::vec3 fogColor_{0.0f};
  // This frame's daylight and point lights, in linear light.
  glm::vec3 daylight_{1.0f};
  std::vector<glm::vec4> lightPlaces_;
  std::vector<glm::vec3> lightColors_;
  std::vector<Mesh> meshes_;                  // by MeshShape
  std::vector<const MeshData*> modelMeshes_;  // by ModelMesh index, the library's
  std::vector<float> modelRadii_;             // how far each reaches from its origin
  // The models' stream: where each batch of them starts in it, by its first record.
  struct ModelRun {
    std::uint32_t firstRecord = 0;
    GLint firstVertex = 0;
    GLsizei vertices = 0;
  };
  Mesh models_;
  std::vector<MeshVertex> modelVertices_;
  std::vector<ModelRun> modelRuns_;
  std::uint32_t plainInstance_ = 0;  // placed nowhere else, white: what the stream draws with
  GLuint instances_ = 0;
  std::vector<float> packed_;
  std::vector<glm::mat4> occluders_;  // in clip space, nearest
  GLuint atlasTexture_ = 0;
  std::uint64_t atlasVersion_ = ~std::uint64_t{0};
  std::vector<ShadowMap> shadowMaps_;
  // Per view: the sun's view and which shadow map it has, if any, kept from frame to frame.
  static constexpr std::size_t kNoShadow = ~std::size_t{0};
  std::vector<glm::mat4> lights_;
  std::vector<std::size_t> shadowOf_;
  // Two shadow maps a view, 2 * shadowOf_ and the one after: one read while the other is drawn.
  std::vector<std::uint8_t> front_;  // which of the two is read
  std::vector<bool> freshShadows_;   // drawn at the end of the last frame, or this frame
  std::vector<bool> drawnEarly_;     // this frame, before its picture
  std::size_t mapsInUse_ = 0;
  std::vector<std::pair<std::size_t, std::size_t>> casters_;  // batch runs of the views casting
  GLuint picture_ = 0;  // the world's framebuffer, multisampled where it pays
  GLuint pictureColor_ = 0;
  GLuint pictureDepth_ = 0;
  glm::ivec2 pictureSize_{0};
  GLuint staging_ = 0;
  GLuint stagingColor_ = 0;
  glm::ivec2 stagingSize_{0};
  int drawCalls_ = 0;
};

}  // namespace render
