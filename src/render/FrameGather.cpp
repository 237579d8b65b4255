/*
 * Turns a scene into one frame's draw list: views, records, lights and sky. The object tree is
 * walked once from its roots into world_ and lights_, and then each camera's view goes over that
 * same placed list instead of walking again. Canvases follow with flat views, and the ad overlay
 * comes last, so view numbers never fall in drawing order. The scratch vectors are members that
 * Gather refills, so one gatherer cannot run two gathers at once.
 */
#include "render/FrameGather.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/fx/PointLight.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sky.h"
#include "platform/ui/UiHitTest.h"
#include "render/AdOverlay.h"
#include "render/PartRecords.h"
#include "render/ViewFrame.h"

namespace render {

namespace {

// The object's placement in its parent, as Transform composes it
// (moved, turned, scaled), its columns written without two matrix products.
glm::mat4 LocalMatrix(const platform::Transform& place) {
  glm::mat4 local = glm::mat4_cast(place.localRotation);
  local[0] *= place.localScale.x;
  local[1] *= place.localScale.y;
  local[2] *= place.localScale.z;
  local[3] = glm::vec4(place.localPosition, 1.0f);
  return local;
}

std::uint16_t AddView(DrawList& out, const View& view) {
  out.views.push_back(view);
  return static_cast<std::uint16_t>(out.views.size() - 1);
}

}  // namespace

void FrameGatherer::Gather(const platform::Scene& scene, glm::vec2 screen, DrawList& out) {
  out.Clear();
  world_.clear();
  lights_.clear();
  if (const platform::Sky* sky = scene.FindObjectOfType<platform::Sky>()) {
    out.sky = SkyShade{sky->top, sky->horizon, sky->fogStart, sky->fogEnd, sky->light};
  }
  for (const auto& object : scene.objects()) {
    if (!object->parent()) CollectWorld(*object, glm::mat4(1.0f));
  }
  // The lights that reach into the first camera's sight, in the order met.
  if (const platform::Camera* camera = scene.FindObjectOfType<platform::Camera>()) {
    const ViewFrame frame(camera, screen, false);
    for (const LightRecord& light : lights_) {
      // The cap keeps the first eight lights met in the walk, not the nearest or brightest. All
      // views share this one list, so a light that only a later camera sees is left out.
      if (out.lights.size() == DrawList::kMaxLights) break;
      if (!frame.OutOfView(light.position, light.range)) out.lights.push_back(light);
    }
  }
  scene.ForEachObjectOfType<platform::Camera>([&](const platform::Camera* camera) {
    const ViewFrame frame(camera, screen, false);
    const RecordTarget target{out,   texts_, lines_, frame, AddView(out, frame.view()),
                              false, models_};
    for (const Item& item : world_) AddPartRecords(item.part, item.toWorld, item.sortOrder, target);
  });
  // Canvases seen alike share a view, so their elements batch together.
  const platform::Camera* previous = nullptr;
  bool any = false;
  platform::CanvasesInDrawOrder(scene, canvases_);
  for (const platform::Canvas* canvas : canvases_) {
    const platform::Camera* camera = platform::ViewOf(*canvas);
    const ViewFrame frame(camera, screen, true);
    // `any` is needed because `previous` starts null, which is also what a canvas without a camera
    // gives; without it the first such canvas would draw into the last world view. Only neighbours
    // share: cameras A, A, B, A make three views.
    if (!any || camera != previous) AddView(out, frame.view());
    any = true;
    previous = camera;
    const RecordTarget target{
        out, texts_, lines_, frame, static_cast<std::uint16_t>(out.views.size() - 1), true};
    platform::ElementsInDrawOrder(*canvas, elements_);
    for (const platform::GameObject* element : elements_) {
      parts_.clear();
      CollectParts(*element, true, parts_);
      if (parts_.empty()) continue;
      const glm::mat4& toWorld = element->transform().localToWorldMatrix();
      for (const Part& part : parts_) AddPartRecords(part, toWorld, 0, target);
    }
  }
  const ViewFrame screenFrame(nullptr, screen, true);
  // The overlay needs a view with no camera, and reuses the last canvas's when that one had none.
  if (!any || previous != nullptr) AddView(out, screenFrame.view());
  AddAdOverlay(out, atlas_, static_cast<std::uint16_t>(out.views.size() - 1), screen);
  texts_.Sweep();
  lines_.Sweep();
}

void FrameGatherer::CollectWorld(const platform::GameObject& object,
                                 const glm::mat4& parentToWorld) {
  // A canvas draws its own elements, over the world.
  if (!object.activeInHierarchy() || object.destroying() ||
      object.GetComponent<platform::Canvas>()) {
    // Returning here skips the children too, so a whole canvas or inactive branch stays out of the
    // world.
    return;
  }
  const glm::mat4 toWorld = parentToWorld * LocalMatrix(object.transform());
  parts_.clear();
  CollectParts(object, false, parts_);
  // Copied out before the recursion below, because each child that is collected clears and refills
  // the shared parts_.
  for (const Part& part : parts_) world_.push_back({part, SortOrderOf(part), toWorld});
  if (const auto* light = object.GetComponent<platform::PointLight>()) {
    lights_.push_back(
        {glm::vec3(toWorld[3]), light->range,
         glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity});
  }
  for (const platform::GameObject* child : object.children()) CollectWorld(*child, toWorld);
}

}  // namespace render
