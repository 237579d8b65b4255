#include "render/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "render/MeshShapes.h"
#include "render/OpaqueInterior.h"
#include "render/Shaders.h"

namespace render {

namespace {

// Towards the sun: above, a little to the right and in front.
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.35f, 1.0f, -0.55f));
// A model over the interface (the hint hand) is lit from above the viewer's
// left shoulder, by white light: the world's sun would light its face from
// the side and the world's night would darken it.
const glm::vec3 kInterfaceLightTilt{-0.35f, 0.5f, 0.0f};
constexpr float kAmbient = 0.55f;
// The shadow map's width and height in the world change in steps of this.
constexpr float kShadowStep = 4.0f;
constexpr int kFloatsPerInstance = 28;
constexpr GLsizei kStride = kFloatsPerInstance * sizeof(float);

// The sRGB decoding curve: 0.5 becomes about 0.214. Shading and blending then work on linear
// light, and the sRGB framebuffer encodes the result again on writing.
float ToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Alpha is dropped here because it is coverage, not light; PackInstances passes it on unconverted.
glm::vec3 ToLinear(const glm::vec4& c) {
  return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

// Throws with the driver's words when a shader did not compile or a program did not link.
void Require(GLuint object, bool program, const char* failure) {
  GLint ok = 0;
  program ? glGetProgramiv(object, GL_LINK_STATUS, &ok)
          : glGetShaderiv(object, GL_COMPILE_STATUS, &ok);
  if (ok) return;
  // Starts as an empty string so the message stays valid if the driver writes nothing; a longer
  // log is cut to fit, with its terminator.
  char log[2048] = "";
  program ? glGetProgramInfoLog(object, sizeof log, nullptr, log)
          : glGetShaderInfoLog(object, sizeof log, nullptr, log);
  // The caller has not received the name yet, so the object is deleted here before the exception
  // leaves.
  program ? glDeleteProgram(object) : glDeleteShader(object);
  throw std::runtime_error(std::string(failure) + log);
}

// `sources` in order, the first the preamble.
GLuint Compile(GLenum type, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  Require(shader, false, "a shader does not compile: ");
  return shader;
}

// `vertex` after the inputs every vertex shader shares.
GLuint Link(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  const GLuint v = Compile(GL_VERTEX_SHADER, {gl::kShaderPreamble, shaders::kVertexInputs, vertex});
  const GLuint f = Compile(GL_FRAGMENT_SHADER, {gl::kShaderPreamble, fragment});
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  glDeleteShader(v);
  glDeleteShader(f);
  Require(program, true, "a program does not link: ");
  return program;
}

// The sun's view round what casts shadows in a camera's sight, reaching
// as deep as every solid thing there.
// `modelRadii`: how far each model mesh reaches from its origin (the
// shapes' fit their unit cube).
glm::mat4 SunView(const DrawList& sorted, const std::vector<Batch>& batches, std::size_t first,
                  std::size_t end, const std::vector<float>& modelRadii) {
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), -kToLight, glm::vec3(0, 0, 1));
  glm::vec3 low(1e30f);
  glm::vec3 high(-1e30f);
  glm::vec3 reachLow(1e30f);
  glm::vec3 reachHigh(-1e30f);
  for (std::size_t b = first; b < end; ++b) {
    if (batches[b].pass != Pass::Opaque) continue;
    for (std::uint32_t i = batches[b].first; i < batches[b].first + batches[b].count; ++i) {
      const DrawRecord& record = sorted.records[i];
      const glm::mat4& model = record.model;
      const glm::vec3 axes(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                           glm::length(glm::vec3(model[2])));
      const float radius = record.mesh >= ModelMesh(0)
                               ? modelRadii[static_cast<std::size_t>(record.mesh) -
                                            static_cast<std::size_t>(ModelMesh(0))] *
                                     std::max({axes.x, axes.y, axes.z})
                               : 0.5f * (axes.x + axes.y + axes.z);
      const glm::vec3 center(turn * model[3]);
      reachLow = glm::min(reachLow, center - radius);
      reachHigh = glm::max(reachHigh, center + radius);
      if (!batches[b].castsShadow) continue;
      low = glm::min(low, center - radius);
      high = glm::max(high, center + radius);
    }
  }
  // The box's sides in whole steps and its corner on whole texels, so that
  // the map's texels stay put on the ground as what casts moves (a shadow
  // that stands still does not shimmer).
  const glm::vec2 size =
      (glm::ceil((glm::vec2(high) - glm::vec2(low)) / kShadowStep) + 1.0f) * kShadowStep;
  const glm::vec2 texel = size / static_cast<float>(GlDevice::kShadowMapSize);
  const glm::vec2 corner = glm::floor(glm::vec2(low) / texel) * texel;
  // The sun looks along -z.
  const glm::mat4 box = glm::ortho(corner.x, corner.x + size.x, corner.y, corner.y + size.y,
                                   -reachHigh.z - 1.0f, -reachLow.z + 1.0f);
  return box * turn;
}

// Mesa's software rasteriser pays for every sample: 4x multisampling there
// doubles the frame at phone sizes. There the world's mesh edges stay
// unsmoothed; sprites, lines, particles, text and the interface still smooth
// theirs in their shader. Mesa's no-op wrapper ("NOOP"), which measures a
// frame's submission without the rasteriser's work, takes the same path, and
// so does a browser's software WebGL (SwiftShader, where there is no GPU).
bool IsSoftwareRasteriser() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr) return false;
  const std::string_view name(renderer);
  return name.find("llvmpipe") != std::string_view::npos ||
         name.find("SwiftShader") != std::string_view::npos || name == "NOOP";
}

// Whether the framebuffer (0: the window's) stores sRGB colour.
bool HoldsSrgb(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  GLint encoding = GL_LINEAR;
  glGetFramebufferAttachmentParameteriv(
      GL_FRAMEBUFFER, framebuffer == 0 ? gl::kDefaultColorBuffer : GL_COLOR_ATTACHMENT0,
      GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
  return encoding == GL_SRGB;
}

// Whether a single-sampled frame can draw straight into the framebuffer:
// sRGB colour and a depth buffer of its size.
bool HoldsSrgbAndDepth(GLuint framebuffer) {
  if (!HoldsSrgb(framebuffer)) return false;
  // The window's framebuffer names its buffers differently from a framebuffer object's
  // attachments, here as for colour in HoldsSrgb.
  const GLenum depth = framebuffer == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, depth,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  // Without a depth buffer the size query below would be a GL error, so the type is asked first.
  if (type == GL_NONE) return false;
  GLint bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                        &bits);
  // Fewer bits would be coarser than the 24-bit depth FitPicture allocates, and the world views
  // share that range in slices.
  return bits >= 24;
}

}  // namespace

GlDevice::GlDevice(const ModelLibrary& models) : samples_(IsSoftwareRasteriser() ? 0 : kSamples) {
  lit_.id = Link(shaders::kLitVertex, shaders::kLitFragment);
  shadow_.id = Link(shaders::kShadowVertex, shaders::kShadowFragment);
  sprite_.id = Link(shaders::kSpriteVertex, shaders::kSpriteFragment);
  glyph_.id = Link(shaders::kGlyphVertex, shaders::kGlyphFragment);
  sky_.id = Link(shaders::kSkyVertex, shaders::kSkyFragment);
  glGenVertexArrays(1, &noVertices_);
  for (Program* program : {&lit_, &shadow_, &sprite_, &glyph_, &sky_}) {
    const auto at = [program](const char* name) { return glGetUniformLocation(program->id, name); };
    program->viewProjection = at("uViewProjection");
    program->lightViewProjection = at("uLightViewProjection");
    program->eye = at("uEye");
    program->forward = at("uForward");
    program->orthographic = at("uOrthographic");
    program->fog = at("uFog");
    program->fogColor = at("uFogColor");
    program->shadowed = at("uShadowed");
    program->inverseViewProjection = at("uInverseViewProjection");
    program->top = at("uTop");
    program->horizon = at("uHorizon");
    program->shadowTexel = at("uShadowTexel");
    program->daylight = at("uDaylight");
    program->toLight = at("uToLight");
    program->lightCount = at("uLightCount");
    program->lightPlaces = at("uLightPlaces");
    program->lightColors = at("uLightColors");
  }
  glUseProgram(lit_.id);
  glUniform1i(glGetUniformLocation(lit_.id, "uShadowMap"), 1);
  glUniform1f(glGetUniformLocation(lit_.id, "uAmbient"), kAmbient);
  glUniform2f(lit_.shadowTexel, 1.0f / kShadowMapSize, 1.0f / kShadowMapSize);
  glUseProgram(glyph_.id);
  glUniform1i(glGetUniformLocation(glyph_.id, "uAtlas"), 0);
  glUniform2f(glGetUniformLocation(glyph_.id, "uAtlasSize"), GlyphAtlas::kSize, GlyphAtlas::kSize);
  glGenBuffers(1, &instances_);
  MakeMeshes(models);
  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
               GL_UNSIGNED_BYTE, nullptr);
}

GlDevice::~GlDevice() {
  for (const Program* program : {&lit_, &shadow_, &sprite_, &glyph_, &sky_}) {
    glDeleteProgram(program->id);
  }
  glDeleteVertexArrays(1, &noVertices_);
  glDeleteVertexArrays(1, &models_.vertexArray);
  glDeleteBuffers(1, &models_.vertices);
  for (Mesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteBuffers(1, &instances_);
  glDeleteTextures(1, &atlasTexture_);
  for (const ShadowMap& map : shadowMaps_) {
    glDeleteTextures(1, &map.texture);
    glDeleteFramebuffers(1, &map.framebuffer);
  }
  glDeleteFramebuffers(1, &picture_);
  glDeleteRenderbuffers(1, &pictureColor_);
  glDeleteRenderbuffers(1, &pictureDepth_);
  glDeleteFramebuffers(1, &staging_);
  glDeleteRenderbuffers(1, &stagingColor_);
}

namespace {

// The bound vertex array's attributes: position, normal and colour from the
// bound MeshVertex buffer, and 2 to 8 per instance.
void DescribeMeshVertices() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(9);
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  for (GLuint attribute = 2; attribute <= 8; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }
}

}  // namespace

void GlDevice::MakeMeshes(const ModelLibrary& models) {
  for (std::size_t s = 0; s < static_cast<std::size_t>(MeshShape::Count); ++s) {
    MakeMesh(BuildMesh(static_cast<MeshShape>(s)));
  }
  for (const MeshData* data : models.Meshes()) MakeMesh(*data);
  modelMeshes_ = models.Meshes();
  for (const MeshData* mesh : modelMeshes_) {
    float radius = 0.0f;
    for (const MeshVertex& vertex : mesh->vertices) {
      radius = std::max(radius, glm::length(vertex.position));
    }
    modelRadii_.push_back(radius);
  }
  glGenVertexArrays(1, &models_.vertexArray);
  glBindVertexArray(models_.vertexArray);
  glGenBuffers(1, &models_.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, models_.vertices);
  DescribeMeshVertices();
  glBindVertexArray(0);
}

void GlDevice::MakeMesh(const MeshData& data) {
  Mesh& mesh = meshes_.emplace_back();
  mesh.count = static_cast<GLsizei>(data.indices.size());
  glGenVertexArrays(1, &mesh.vertexArray);
  glBindVertexArray(mesh.vertexArray);
  glGenBuffers(1, &mesh.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  DescribeMeshVertices();
}

// Makes maps until the index exists: asking for 3 when one is there makes three more. Making one
// changes the bound texture and framebuffer.
const GlDevice::ShadowMap& GlDevice::ShadowMapAt(std::size_t index) {
  while (shadowMaps_.size() <= index) MakeShadowMap();
  return shadowMaps_[index];
}

void GlDevice::MakeShadowMap() {
  ShadowMap& map = shadowMaps_.emplace_back();
  glGenTextures(1, &map.texture);
  glBindTexture(GL_TEXTURE_2D, map.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // One comparison a pixel: a software rasteriser pays for every tap.
  // Linear with the comparison: each lookup blends four texels' tests. The
  // lit shader leaves what lies beyond the map unshadowed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &map.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

// Keeps the frame's own colour and depth buffers at the frame's size, reallocating them only when
// that size changes. Draw calls it whenever it cannot draw the world straight into the target.
void GlDevice::FitPicture(glm::ivec2 size) {
  if (size == pictureSize_) return;
  pictureSize_ = size;
  if (!picture_) {
    glGenFramebuffers(1, &picture_);
    glGenRenderbuffers(1, &pictureColor_);
    glGenRenderbuffers(1, &pictureDepth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, pictureColor_);
  // A sample count of zero gives ordinary single-sampled storage, so both paths share this code.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_SRGB8_ALPHA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, pictureDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, picture_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pictureColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, pictureDepth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("cannot make a multisampled " + std::to_string(size.x) + " x " +
                             std::to_string(size.y) + " picture");
  }
}

// Chooses where the interface is drawn after a multisampled world: the target itself if it stores
// sRGB, else a single-sampled sRGB buffer that Draw copies over at the end. The staging buffer
// holds colour alone; the depth stays with the world's picture.
GLuint GlDevice::FlatTarget(GLuint framebuffer, glm::ivec2 size) {
  if (HoldsSrgb(framebuffer)) return framebuffer;
  if (size != stagingSize_) {
    stagingSize_ = size;
    if (!staging_) {
      glGenFramebuffers(1, &staging_);
      glGenRenderbuffers(1, &stagingColor_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, stagingColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, staging_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, stagingColor_);
  }
  return staging_;
}

void GlDevice::Resolve(GLuint world, GLuint into) {
  if (into != world) {
    // The samples' bytes as they are: both pictures hold sRGB.
    gl::SrgbWrites(false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, world);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    glBlitFramebuffer(0, 0, pictureSize_.x, pictureSize_.y, 0, 0, pictureSize_.x, pictureSize_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    gl::SrgbWrites(true);
  }
  glDisable(GL_CULL_FACE);
  glDepthRangef(0.0f, 1.0f);
}

void GlDevice::UploadAtlas(const GlyphAtlas& atlas) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // The texture is bound above even when nothing is new, because glyph batches read whatever unit
  // 0 holds.
  if (atlas.version() == atlasVersion_) return;
  atlasVersion_ = atlas.version();
  // Rows of single bytes are packed tightly, while GL by default expects them to start at
  // multiples of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, GlyphAtlas::kSize, GL_RED,
                  GL_UNSIGNED_BYTE, atlas.coverage().data());
}

void GlDevice::PackInstances(const DrawList& sorted, glm::ivec2 size) {
  occluders_.clear();
  for (const DrawRecord& r : sorted.records) {
    if (sorted.views[r.view].world) continue;
    if (auto clip = OpaqueInterior(r, sorted.views[r.view].viewProjection, size)) {
      occluders_.push_back(*clip);
    }
  }
  packed_.resize((sorted.records.size() + occluders_.size() + 1) * kFloatsPerInstance);
  float* out = packed_.data();
  // Records in a row mostly share their colour (a batch's, a text's).
  glm::vec4 lastColor(-1.0f);
  glm::vec3 lastLinear(0.0f);
  for (const DrawRecord& r : sorted.records) {
    const float* model = glm::value_ptr(r.model);
    out = std::copy(model, model + 16, out);
    if (r.color != lastColor) {
      lastColor = r.color;
      lastLinear = ToLinear(r.color);
    }
    *out++ = lastLinear.r;
    *out++ = lastLinear.g;
    *out++ = lastLinear.b;
    *out++ = r.color.a;
    out = std::copy(glm::value_ptr(r.params), glm::value_ptr(r.params) + 4, out);
    *out++ = static_cast<float>(r.sprite);
    *out++ = static_cast<float>(r.fillShape);
    *out++ = r.fill;
    *out++ = 0.0f;
  }
  // Only their placement is read.
  for (const glm::mat4& clip : occluders_) {
    out = std::copy(glm::value_ptr(clip), glm::value_ptr(clip) + 16, out);
    out = std::fill_n(out, kFloatsPerInstance - 16, 0.0f);
  }
  plainInstance_ = static_cast<std::uint32_t>(sorted.records.size() + occluders_.size());
  const glm::mat4 identity(1.0f);
  out = std::copy(glm::value_ptr(identity), glm::value_ptr(identity) + 16, out);
  out = std::fill_n(out, 4, 1.0f);
  out = std::fill_n(out, kFloatsPerInstance - 20, 0.0f);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const auto bytes = static_cast<GLsizeiptr>(packed_.size() * sizeof(float));
  glBufferData(GL_ARRAY_BUFFER, bytes, packed_.data(), GL_STREAM_DRAW);  // a fresh store, no wait
}

void GlDevice::PackModels(const DrawList& sorted, const std::vector<Batch>& batches) {
  modelVertices_.clear();
  modelRuns_.clear();
  for (const Batch& batch : batches) {
    if (batch.mesh != kModelMeshes) continue;
    ModelRun run{batch.first, static_cast<GLint>(modelVertices_.size()), 0};
    for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
      const DrawRecord& r = sorted.records[i];
      const auto index = static_cast<std::size_t>(r.mesh) - static_cast<std::size_t>(ModelMesh(0));
      const MeshData& mesh = *modelMeshes_[index];
      // As the lit shader turns a normal: by the placement's axes over their squared lengths.
      const glm::mat3 axes(r.model);
      const glm::vec3 normalScale(1.0f / glm::dot(axes[0], axes[0]),
                                  1.0f / glm::dot(axes[1], axes[1]),
                                  1.0f / glm::dot(axes[2], axes[2]));
      const glm::vec4 tint(ToLinear(r.color), r.color.a);
      for (const std::uint16_t v : mesh.indices) {
        const MeshVertex& from = mesh.vertices[v];
        modelVertices_.push_back({glm::vec3(r.model * glm::vec4(from.position, 1.0f)),
                                  glm::normalize(axes * (from.normal * normalScale)),
                                  from.color * tint});
      }
    }
    run.vertices = static_cast<GLsizei>(modelVertices_.size()) - run.firstVertex;
    modelRuns_.push_back(run);
  }
  if (modelVertices_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, models_.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(modelVertices_.size() * sizeof(MeshVertex)),
               modelVertices_.data(), GL_STREAM_DRAW);
}

void GlDevice::DrawModels(const Batch& batch) {
  const auto run = std::ranges::find(modelRuns_, batch.first, &ModelRun::firstRecord);
  if (run == modelRuns_.end() || run->vertices == 0) return;
  glBindVertexArray(models_.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const auto at = [this](int floats) {
    return reinterpret_cast<const void*>(
        (static_cast<std::size_t>(plainInstance_) * kFloatsPerInstance + floats) * sizeof(float));
  };
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, kStride, at(4 * column));
  }
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, kStride, at(16));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kStride, at(20));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kStride, at(24));
  glDrawArraysInstanced(GL_TRIANGLES, run->firstVertex, run->vertices, 1);
  ++drawCalls_;
}

void GlDevice::DrawBatch(const Batch& batch) {
  if (batch.mesh == kModelMeshes) {
    DrawModels(batch);
    return;
  }
  const Mesh& mesh = meshes_[static_cast<std::size_t>(batch.mesh)];
  glBindVertexArray(mesh.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const auto at = [&batch](int floats) {
    return reinterpret_cast<const void*>(
        (static_cast<std::size_t>(batch.first) * kFloatsPerInstance + floats) * sizeof(float));
  };
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, kStride, at(4 * column));
  }
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, kStride, at(16));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kStride, at(20));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kStride, at(24));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(batch.count));
  ++drawCalls_;
}

void GlDevice::Use(const Program& program, const View& view, const glm::mat4& light,
                   bool shadowed) {
  glUseProgram(program.id);
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  if (program.lightViewProjection >= 0) {
    glUniformMatrix4fv(program.lightViewProjection, 1, GL_FALSE, glm::value_ptr(light));
  }
  if (&program == &lit_) {
    const bool orthographic = view.eye == -view.forward;
    glUniform3fv(program.eye, 1, glm::value_ptr(view.eye));
    glUniform3fv(program.forward, 1, glm::value_ptr(view.forward));
    glUniform1i(program.orthographic, orthographic ? 1 : 0);
    // An orthographic camera has no place to measure from.
    const glm::vec2 fog = orthographic ? glm::vec2(0.0f) : fog_;
    glUniform2fv(program.fog, 1, glm::value_ptr(fog));
    glUniform3fv(program.fogColor, 1, glm::value_ptr(fogColor_));
    glUniform1i(program.shadowed, shadowed && !orthographic ? 1 : 0);
    // Only the interface's camera is orthographic.
    const glm::vec3 daylight = orthographic ? glm::vec3(1.0f) : daylight_;
    glUniform3fv(program.daylight, 1, glm::value_ptr(daylight));
    const glm::vec3 toLight =
        orthographic ? glm::normalize(kInterfaceLightTilt - view.forward) : kToLight;
    glUniform3fv(program.toLight, 1, glm::value_ptr(toLight));
    const auto count = static_cast<GLsizei>(lightPlaces_.size());
    glUniform1i(program.lightCount, count);
    if (count > 0) {
      glUniform4fv(program.lightPlaces, count, glm::value_ptr(lightPlaces_.front()));
      glUniform3fv(program.lightColors, count, glm::value_ptr(lightColors_.front()));
    }
  }
  if (&program == &sprite_) {
    const glm::vec3 daylight = view.world ? daylight_ : glm::vec3(1.0f);
    glUniform3fv(program.daylight, 1, glm::value_ptr(daylight));
  }
}

void GlDevice::DrawSky(const View& view, const SkyShade& sky) {
  glUseProgram(sky_.id);
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(sky_.top, 1, glm::value_ptr(ToLinear(sky.top)));
  glUniform3fv(sky_.horizon, 1, glm::value_ptr(ToLinear(sky.horizon)));
  // Only where the depth is still the cleared one: nothing drawn there.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDepthRangef(1.0f, 1.0f);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
}

void GlDevice::DrawShadows(const ShadowMap& map, const View& view,
                           const std::vector<Batch>& batches, std::size_t first, std::size_t end,
                           const glm::mat4& light) {
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // Clearing obeys the depth mask, which an earlier pass may have left off, so it is turned on
  // first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the sun; otherwise rounding would make lit
  // surfaces shade themselves in speckles.
  glPolygonOffset(2.0f, 4.0f);
  Use(shadow_, view, light, false);
  for (std::size_t b = first; b < end; ++b) {
    if (batches[b].pass == Pass::Opaque && batches[b].castsShadow) DrawBatch(batches[b]);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlDevice::DrawOccluders(std::uint32_t first) {
  if (occluders_.empty()) return;
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDepthRangef(0.0f, 1.0f);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(shadow_.id);
  const glm::mat4 asPlaced(1.0f);
  glUniformMatrix4fv(shadow_.lightViewProjection, 1, GL_FALSE, glm::value_ptr(asPlaced));
  Batch batch;
  batch.mesh = MeshShape::Quad;
  batch.first = first;
  batch.count = static_cast<std::uint32_t>(occluders_.size());
  DrawBatch(batch);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlDevice::Draw(const DrawList& sorted, const std::vector<Batch>& batches,
                    const GlyphAtlas& atlas, glm::ivec2 size, GLuint framebuffer,
                    const glm::vec4& background) {
  drawCalls_ = 0;
  PackInstances(sorted, size);
  PackModels(sorted, batches);
  // Single-sampled, the whole frame draws into one picture, the target's
  // where it can: a tiling rasteriser (llvmpipe) then fills it tile by tile
  // without storing and reloading it in between, and copies nothing after.
  const bool direct = samples_ == 0 && HoldsSrgbAndDepth(framebuffer);
  if (!direct) FitPicture(size);
  const GLuint world = direct ? framebuffer : picture_;
  const GLuint flat = samples_ == 0 ? world : FlatTarget(framebuffer, size);
  const auto viewEnd = [&batches](std::size_t first) {
    std::size_t end = first;
    while (end < batches.size() && batches[end].view == batches[first].view) ++end;
    return end;
  };
  // The views whose solids cast shadows this frame, and their runs of batches.
  const std::size_t views = sorted.views.size();
  if (shadowOf_.size() != views) {
    shadowOf_.assign(views, kNoShadow);
    lights_.assign(views, glm::mat4(1.0f));
    freshShadows_.assign(views, false);
    front_.assign(views, 0);
    mapsInUse_ = 0;
  }
  casters_.clear();
  drawnEarly_.assign(views, false);
  for (std::size_t first = 0; first < batches.size(); first = viewEnd(first)) {
    const std::size_t end = viewEnd(first);
    const bool casting = std::any_of(batches.begin() + static_cast<std::ptrdiff_t>(first),
                                     batches.begin() + static_cast<std::ptrdiff_t>(end),
                                     [](const Batch& batch) { return batch.castsShadow; });
    if (sorted.views[batches[first].view].world && casting) casters_.push_back({first, end});
  }
  // A shadow map is drawn at the end of a frame for the next one, which finds
  // it finished: a rasteriser reading a map drawn just before waits for it.
  // One a frame late for moving things, so a view without a map from the
  // last frame draws its own first (before the picture, as changing
  // framebuffers midway would make a tiling renderer store and reload it).
  for (const auto& [first, end] : casters_) {
    const std::uint16_t v = batches[first].view;
    drawnEarly_[v] = !freshShadows_[v];
    if (drawnEarly_[v]) DrawShadowsFor(sorted, batches, first, end);
  }
  // After the shadow maps, whose making binds their textures.
  UploadAtlas(atlas);
  bool resolved = false;
  glBindFramebuffer(GL_FRAMEBUFFER, world);
  glViewport(0, 0, size.x, size.y);
  gl::SrgbWrites(true);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  const SkyShade sky = sorted.sky.value_or(SkyShade{background, background});
  fog_ = sky.fogEnd > sky.fogStart ? glm::vec2(sky.fogStart, 1.0f / (sky.fogEnd - sky.fogStart))
                                   : glm::vec2(0.0f);
  fogColor_ = ToLinear(sky.horizon);
  daylight_ = ToLinear(sky.light);
  lightPlaces_.clear();
  lightColors_.clear();
  for (const LightRecord& light : sorted.lights) {
    lightPlaces_.emplace_back(light.position, light.range);
    lightColors_.push_back(ToLinear(glm::vec4(light.color, 1.0f)));
  }
  glClearColor(fogColor_.r, fogColor_.g, fogColor_.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The world, its sky and what floats in it fail the depth test where an
  // opaque part of the interface, drawn over them later, would hide them.
  DrawOccluders(static_cast<std::uint32_t>(sorted.records.size()));
  // The picture stays opaque whatever is blended over it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Each camera's world gets its own slice of the depth range, a later one
  // nearer, so it draws over an earlier one without clearing the depth.
  int worldViews = 0;
  for (const View& view : sorted.views) worldViews += view.world ? 1 : 0;
  int worldView = 0;
  // The sky through the first camera, after the solids (it fills what they
  // left) and before anything see-through.
  const auto firstWorld = std::ranges::find_if(sorted.views, &View::world);
  bool skyDue = sorted.sky.has_value() && firstWorld != sorted.views.end();
  glm::dvec2 slice(0.0, 1.0);
  const auto skyNow = [&] {
    if (!skyDue) return;
    DrawSky(*firstWorld, sky);
    glDepthRangef(static_cast<float>(slice.x), static_cast<float>(slice.y));
    skyDue = false;
  };
  for (std::size_t first = 0; first < batches.size();) {
    const std::uint16_t viewIndex = batches[first].view;
    const std::size_t end = viewEnd(first);
    const View& view = sorted.views[viewIndex];
    const bool shadowed =
        std::ranges::any_of(casters_, [&](const auto& run) { return run.first == first; });
    if (!view.world) skyNow();
    if (!view.world && !resolved) {
      Resolve(world, flat);
      resolved = true;
    }
    if (view.world) {
      const double share = 1.0 / worldViews;
      slice = {1.0 - share * (worldView + 1), 1.0 - share * worldView};
      glDepthRangef(static_cast<float>(slice.x), static_cast<float>(slice.y));
      ++worldView;
    }
    if (shadowed) {
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D,
                    shadowMaps_[2 * shadowOf_[viewIndex] + front_[viewIndex]].texture);
      glActiveTexture(GL_TEXTURE0);
    }
    const Program* current = nullptr;
    for (std::size_t b = first; b < end; ++b) {
      const Batch& batch = batches[b];
      if (batch.pass != Pass::Opaque && skyDue) {
        skyNow();
        current = nullptr;
      }
      const bool world = batch.pass == Pass::Opaque || batch.pass == Pass::SeeThrough;
      const bool seen = world || batch.pass == Pass::OverWorld;
      if (world) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
      glDepthMask(batch.pass == Pass::Opaque ? GL_TRUE : GL_FALSE);
      if (batch.pass == Pass::Opaque) {
        glDisable(GL_BLEND);
      } else {
        glEnable(GL_BLEND);
      }
      // Closed meshes show only their outside, also to a camera inside them.
      // The models' faces are wound outward as glTF's right-handed space
      // has it, which is the other way round in the scene's left-handed one.
      const bool model = batch.mesh == kModelMeshes;
      if (seen && (batch.mesh == MeshShape::Box || batch.mesh == MeshShape::Sphere || model)) {
        glEnable(GL_CULL_FACE);
        glCullFace(model ? GL_FRONT : GL_BACK);
      } else {
        glDisable(GL_CULL_FACE);
      }
      const Program& program = batch.material == Material::Lit ? lit_
                               : batch.glyphs                  ? glyph_
                                                               : sprite_;
      if (current != &program) {
        Use(program, view, lights_[viewIndex], shadowed);
        current = &program;
      }
      DrawBatch(batch);
    }
    first = end;
  }
  skyNow();
  glBindVertexArray(0);
  if (!resolved) Resolve(world, flat);
  gl::SrgbWrites(false);
  if (flat != framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // The next frame's shadow maps.
  // (One drawn early this frame already holds this frame's casters.)
  freshShadows_ = drawnEarly_;
  for (const auto& [first, end] : casters_) {
    if (!drawnEarly_[batches[first].view]) DrawShadowsFor(sorted, batches, first, end);
  }
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void GlDevice::DrawShadowsFor(const DrawList& sorted, const std::vector<Batch>& batches,
                              std::size_t first, std::size_t end) {
  const std::uint16_t v = batches[first].view;
  if (shadowOf_[v] == kNoShadow) shadowOf_[v] = mapsInUse_++;
  // Into the map the frame drawn last does not read, which then becomes the one read.
  front_[v] ^= 1;
  lights_[v] = SunView(sorted, batches, first, end, modelRadii_);
  DrawShadows(ShadowMapAt(2 * shadowOf_[v] + front_[v]), sorted.views[v], batches, first, end,
              lights_[v]);
  freshShadows_[v] = true;
}

}  // namespace render
