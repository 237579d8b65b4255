/*
 * Links one city tile to the rest of the city. Tip requests fan out to the tile's sign sets, and
 * trigger exits become calls to CitysObjTools, which are skipped while there is none.
 */
#include "city/Citys.h"

#include "city/CitysItemsTips.h"
#include "city/CitysObjTools.h"
#include "core/CountdownTimeController.h"
#include "core/SharedTypes.h"
#include "platform/ClassWide.h"
#include "platform/physics/Collider.h"

namespace {
platform::ClassWide<platform::Ref<Citys>> instances;
}

Citys* Citys::Instances() {
  return instances->get();
}

void Citys::OnEnable() {
  *instances = platform::Ref<Citys>(this);
  // The handler captures no tile and looks up the current one when the countdown ends, so it stays
  // valid after this tile is gone.
  CountdownTimeController::CountdownEnded() = [] {
    if (Citys* city = Instances()) city->CloseItemsTips(kDoubleIncomeTip);
  };
}

void Citys::OpenItemsTips(int index) {
  for (const CitysItemsTipsRef& tips : CitysItemsTips) {
    if (tips) tips->OpenItemsTips(index);
  }
}

void Citys::CloseItemsTips(int index) {
  for (const CitysItemsTipsRef& tips : CitysItemsTips) {
    if (tips) tips->CloseItemsTips(index);
  }
}

void Citys::OnTriggerExit(platform::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "CreateCollision") {
    if (CitysObjTools* tools = CitysObjTools::Instances()) tools->InstancesCityObj();
  } else if (tag == "UninstallCollison") {
    if (CitysObjTools* tools = CitysObjTools::Instances()) tools->DestroyCityObj(gameObject());
  }
}
