/*
 * Turns a decoration's level into what is seen. ExtrasAt maps the level to a step from 0 up, and
 * Show uses that step to switch on buses or lamps, tint lights and scale glows. Enabling applies
 * the current levels as well as subscribing, so changes made while disabled are caught up.
 */
#include "content/DecorationLevels.h"

#include <algorithm>
#include <cstddef>

#include "content/SceneKit.h"
#include "tables/GameLimits.h"

namespace content {

namespace {
constexpr int kFirstShownLevel = 2;
constexpr platform::Color kDimLight{0.95f, 0.85f, 0.45f, 1.0f};
constexpr platform::Color kBrightLight{1.0f, 1.0f, 0.92f, 1.0f};
constexpr int kBrightestLevel = GameLimits::kTopDecorationLevel;

// Also switches off the objects from `count` on, so a lower level shows fewer again. A count past
// the end shows all of them.
void ShowFirst(const std::vector<platform::Ref<platform::GameObject>>& objects, int count) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]) objects[i]->SetActive(static_cast<int>(i) < count);
  }
}
}  // namespace

int DecorationLevels::ExtrasAt(int level) {
  // A stored level past the tables' last row shows as the last row.
  return std::clamp(level, kFirstShownLevel, kBrightestLevel) - kFirstShownLevel;
}

void DecorationLevels::OnEnable() {
  CityOrnamentsManager* manager = CityOrnamentsManager::Instances();
  if (!manager) return;
  manager_ = manager;
  // `manager_` is set before this, because the handler reads the level through it.
  levelUps_ = manager->OrnamentalLvUpEvent.Add(
      [this](Ornamental kind) { Show(kind, manager_->GetCurrentItemsLv(kind)); });
  for (const Ornamental kind : {Ornamental::streetlamp, Ornamental::bus})
    Show(kind, manager_->GetCurrentItemsLv(kind));
}

void DecorationLevels::OnDisable() {
  if (manager_) manager_->OrnamentalLvUpEvent.Remove(levelUps_);
  manager_ = nullptr;
}

void DecorationLevels::Show(Ornamental kind, int level) {
  if (kind == Ornamental::bus) {
    ShowFirst(drivingBuses, ExtrasAt(level));
    return;
  }
  if (kind != Ornamental::streetlamp) return;
  // Two more lamps a level; the lights from a warm glow to a bright white.
  ShowFirst(extraLamps, 2 * ExtrasAt(level));
  // With 5 as the top level, level 3 gives 1/3 and a glow scale of about 0.67.
  const float t =
      static_cast<float>(ExtrasAt(level)) / static_cast<float>(ExtrasAt(kBrightestLevel));
  for (const auto& light : lights) {
    if (light) light->color = Blend(kDimLight, kBrightLight, t);
  }
  for (const auto& glow : glows) {
    if (glow) glow->transform().localScale = glm::vec3(0.5f + 0.5f * t);
  }
}

}  // namespace content
