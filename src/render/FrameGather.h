#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/ObjectParts.h"
#include "render/PartRecords.h"
#include "render/TextLayoutCache.h"

namespace platform {
class Canvas;
class GameObject;
class Scene;
}  // namespace platform

namespace render {

// Walks a scene once into a frame's draw list, reading it and changing
// nothing: a view per active camera in creation order with every active
// object outside the canvases, then the canvases in their drawing order
// (platform/ui/UiHitTest.h, the order taps are tested in), then the
// simulated ad network's overlay; and the first active Sky.
class FrameGatherer {
 public:
  // `models`: what looks on models show (none: they show nothing).
  explicit FrameGatherer(GlyphAtlas& atlas, const ModelLibrary* models = nullptr)
      : atlas_(atlas), models_(models), texts_(atlas) {}

  // `screen`: the picture's size in pixels.
  void Gather(const platform::Scene& scene, glm::vec2 screen, DrawList& out);

 private:
  struct Item {
    Part part;
    int sortOrder;
    glm::mat4 toWorld;
  };
  // The world's parts, placed by walking down from the roots once.
  void CollectWorld(const platform::GameObject& object, const glm::mat4& parentToWorld);

  GlyphAtlas& atlas_;
  const ModelLibrary* models_;
  TextLayoutCache texts_;
  KeptPerOwner<KeptLine> lines_;
  std::vector<Item> world_;
  std::vector<LightRecord> lights_;
  std::vector<Part> parts_;
  std::vector<platform::Canvas*> canvases_;
  std::vector<platform::GameObject*> elements_;
};

}  // namespace render
