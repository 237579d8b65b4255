/*
 * Sorts a game object's components into the kinds of part that can be shown and finds each part's
 * sort order, without drawing anything. CollectParts appends to the caller's vector and leaves
 * what it already holds, so parts of several objects can be gathered in one list. Each part
 * borrows its component, which must stay alive while the list is used.
 */
#include "render/ObjectParts.h"

#include <optional>

#include "platform/fx/LineRenderer.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace render {

namespace {

using Kind = Part::Kind;

// Behaviours are told apart first: most components are, and of the parts
// only a particle effect is one.
std::optional<Kind> KindOf(const platform::Component& component, bool onCanvas) {
  if (component.As<platform::Behaviour>()) {
    if (component.As<platform::ParticleEffect>()) return Kind::Particles;
    // Any other behaviour shows nothing, and returning here spares it the remaining tests.
    return std::nullopt;
  }
  if (component.As<platform::Look>()) return Kind::Look;
  if (component.As<platform::LineRenderer>()) return Kind::Line;
  if (component.As<platform::TextMesh>()) return Kind::WorldText;
  if (!onCanvas) return std::nullopt;
  if (component.As<platform::Image>()) return Kind::Image;
  if (component.As<platform::Text>()) return Kind::Label;
  return std::nullopt;
}

}  // namespace

void CollectParts(const platform::GameObject& object, bool onCanvas, std::vector<Part>& out) {
  for (const auto& component : object.components()) {
    if (component->destroying()) continue;
    if (const auto kind = KindOf(*component, onCanvas)) out.push_back({*kind, component.get()});
  }
}

int SortOrderOf(const Part& part) {
  // The cast is unchecked and relies on KindOf giving Kind::Look to nothing but a Look.
  if (part.kind == Kind::Look) return static_cast<const platform::Look&>(*part.component).sortOrder;
  const auto* look = part.component->gameObject().GetComponent<platform::Look>();
  return look ? look->sortOrder : 0;
}

}  // namespace render
