#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <SDL.h>
#include <glm/mat4x4.hpp>

#include "render/ObjectDrawing.h"
#include "render/Painter.h"
#include "render/TextCache.h"

namespace platform {
class Camera;
class Canvas;
class GameObject;
class Scene;
}  // namespace platform

namespace render {

// Draws a scene into the whole output of a renderer, reading the scene and
// changing nothing in it: the world through every active camera in creation
// order (a later camera over an earlier one), then the interface canvases,
// then the simulated ad network's overlay.
//
// A camera draws the active objects outside the canvases that show
// something, ordered by sort order, then from far to near, then by creation.
// A canvas draws its elements in hierarchy order (platform/ui/UiHitTest.h),
// the same order taps are tested in.
class SceneRenderer {
 public:
  // What shows where nothing is drawn.
  static constexpr SDL_Color kBackground{140, 190, 230, 255};

  // `softwareTarget`: the surface, when the renderer is SDL's software one
  // drawing on it (see Painter). Throws naming the font file when it cannot
  // be opened.
  explicit SceneRenderer(SDL_Renderer& renderer, SDL_Surface* softwareTarget = nullptr,
                         std::filesystem::path fontFile = DefaultFontFile());

  void Draw(const platform::Scene& scene);

 private:
  struct Item {
    Part part;
    int sortOrder;
    std::uint64_t serial;
    glm::mat4 toWorld;
    float depth;
  };
  // The world's parts: every active object's outside the canvases, placed
  // by walking down from the roots once.
  void CollectWorld(const platform::GameObject& object, const glm::mat4& parentToWorld);
  void DrawWorld(const platform::Camera& camera);
  void DrawCanvas(const platform::Canvas& canvas);

  Painter painter_;
  TextCache texts_;
  std::vector<Item> world_;
  std::vector<Part> parts_;
};

}  // namespace render
