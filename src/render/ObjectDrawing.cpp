/*
 * Turns a game object's components into tagged parts and sends each part to the drawing routine
 * for its kind. CollectParts tags components through KindOf, SortOrderOf gives a part its place in
 * the drawing order, and DrawPart switches on the tag. That tag is what makes the unchecked casts
 * in As valid, so KindOf and the switch must agree on the class each kind stands for. Parts hold
 * plain pointers to the object's components and must not outlive them.
 */
#include "render/ObjectDrawing.h"

#include <optional>

#include "platform/fx/LineRenderer.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "render/EffectDrawing.h"
#include "render/ImageDrawing.h"
#include "render/LookDrawing.h"
#include "render/TextDrawing.h"

namespace render {

namespace {

using Kind = Part::Kind;

// Behaviours are told apart first: most components are, and of the parts
// only a particle effect is one.
std::optional<Kind> KindOf(const platform::Component& component, bool onCanvas) {
  if (dynamic_cast<const platform::Behaviour*>(&component)) {
    if (dynamic_cast<const platform::ParticleEffect*>(&component)) return Kind::Particles;
    return std::nullopt;
  }
  if (dynamic_cast<const platform::Look*>(&component)) return Kind::Look;
  if (dynamic_cast<const platform::LineRenderer*>(&component)) return Kind::Line;
  if (dynamic_cast<const platform::TextMesh*>(&component)) return Kind::WorldText;
  // Images and labels count only on a canvas; the kinds tested above are found with or without
  // one.
  if (!onCanvas) return std::nullopt;
  if (dynamic_cast<const platform::Image*>(&component)) return Kind::Image;
  if (dynamic_cast<const platform::Text*>(&component)) return Kind::Label;
  return std::nullopt;
}

// Casts without a run-time check, so T must be the class that KindOf matched for this part's kind.
template <class T>
const T& As(const Part& part) {
  return static_cast<const T&>(*part.component);
}

}  // namespace

void CollectParts(const platform::GameObject& object, bool onCanvas, std::vector<Part>& out) {
  for (const auto& component : object.components()) {
    // A component being destroyed can still be in the list, so it is passed over here.
    if (component->destroying()) continue;
    if (const auto kind = KindOf(*component, onCanvas)) out.push_back({*kind, component.get()});
  }
}

int SortOrderOf(const Part& part) {
  if (part.kind == Kind::Look) return As<platform::Look>(part).sortOrder;
  const auto* look = part.component->gameObject().GetComponent<platform::Look>();
  return look ? look->sortOrder : 0;
}

void DrawPart(const Part& part, const glm::mat4& toWorld, const DrawContext& context) {
  switch (part.kind) {
    case Kind::Look:
      DrawLook(As<platform::Look>(part), toWorld, context);
      return;
    case Kind::Particles:
      DrawParticles(As<platform::ParticleEffect>(part), toWorld, context);
      return;
    // Unlike the other kinds, a line is drawn without toWorld.
    case Kind::Line:
      DrawLine(As<platform::LineRenderer>(part), context);
      return;
    case Kind::WorldText:
      DrawTextMesh(As<platform::TextMesh>(part), toWorld, context);
      return;
    case Kind::Image:
      DrawImage(As<platform::Image>(part), toWorld, context);
      return;
    case Kind::Label:
      DrawLabel(As<platform::Text>(part), toWorld, context);
      return;
  }
}

}  // namespace render
