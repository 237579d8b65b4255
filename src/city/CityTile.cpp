/*
 * Links a tile's trigger exits to the spawning and removal of tiles, and hands tip requests to
 * each of its sign sets. Without a current CityObjTools the exits do nothing.
 */
#include "city/CityTile.h"

#include "city/CityItemsTips.h"
#include "city/CityObjTools.h"
#include "core/CountdownTimeController.h"
#include "core/SceneTags.h"
#include "core/SharedTypes.h"
#include "platform/ClassWide.h"
#include "platform/physics/Collider.h"

namespace {
platform::ClassWide<platform::Ref<CityTile>> instances;
}

CityTile* CityTile::Instances() {
  return instances->get();
}

void CityTile::OnEnable() {
  *instances = platform::Ref<CityTile>(this);
  // Assigned, not added, so each tile that becomes active replaces the handler. It looks up the
  // current tile when the countdown ends and captures none, since the tile that set it may be gone
  // by then.
  CountdownTimeController::CountdownEnded() = [] {
    if (CityTile* city = Instances()) city->CloseItemsTips(kDoubleIncomeTip);
  };
}

void CityTile::OpenItemsTips(int index) {
  for (const CityItemsTipsRef& tips : CityItemsTips) {
    if (tips) tips->OpenItemsTips(index);
  }
}

void CityTile::CloseItemsTips(int index) {
  for (const CityItemsTipsRef& tips : CityItemsTips) {
    if (tips) tips->CloseItemsTips(index);
  }
}

void CityTile::OnTriggerExit(platform::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == SceneTags::kCreateCollision) {
    if (CityObjTools* tools = CityObjTools::Instances()) tools->InstancesCityObj();
  } else if (tag == SceneTags::kUninstallCollision) {
    if (CityObjTools* tools = CityObjTools::Instances()) tools->DestroyCityObj(gameObject());
  }
}
