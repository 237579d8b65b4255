/*
 * Keeps one set's signs in step with the tip queue held by the current CityObjTools. Opening or
 * closing a tip changes that shared queue and then lays out this set's own signs, so another set
 * follows only when its own refresh runs. A tip's place in the queue decides where its sign
 * stands.
 */
#include "city/CityItemsTips.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "city/CityObjTools.h"
#include "core/CountdownTimeController.h"
#include "core/SharedTypes.h"
#include "platform/ClassWide.h"

namespace {
platform::ClassWide<bool> speedBoostRuns(false);
}

bool CityItemsTips::SpeedBoostRuns() {
  return *speedBoostRuns;
}
void CityItemsTips::SetSpeedBoostRuns(bool value) {
  *speedBoostRuns = value;
}

std::vector<int>& CityItemsTips::Queue() {
  CityObjTools* tools = CityObjTools::Instances();
  if (!tools) throw std::logic_error("CitysItemsTips: no CitysObjTools holds the tip queue");
  return tools->ItemsTipsQueue;
}

// Closing first drops an earlier entry, so opening 1 on the queue {1, 2} gives {2, 1}. An id above
// the number of signs is ignored, while one below 1 passes this test and makes CloseItemsTips
// throw.
void CityItemsTips::OpenItemsTips(int id) {
  if (static_cast<int>(ItemsTips.size()) < id) return;
  CloseItemsTips(id);
  Queue().push_back(id);
  RefreshPos();
}

void CityItemsTips::CloseItemsTips(int id) {
  if (id < 1 || id > static_cast<int>(ItemsTips.size())) {
    throw std::out_of_range("CitysItemsTips on " + gameObject().name() + " has " +
                            std::to_string(ItemsTips.size()) + " signs, none for tip " +
                            std::to_string(id));
  }
  if (const auto& sign = ItemsTips[static_cast<std::size_t>(id - 1)].Tips) sign->SetActive(false);
  std::vector<int>& queue = Queue();
  if (const auto found = std::find(queue.begin(), queue.end(), id); found != queue.end()) {
    queue.erase(found);
  }
  RefreshPos();
}

// A sign whose Id is missing from a queue that is not empty stays as it is, which is why
// CloseItemsTips hides its sign itself.
void CityItemsTips::RefreshPos() {
  const std::vector<int>& queue = Queue();
  for (const ItemsTipsType& entry : ItemsTips) {
    if (!entry.Tips) continue;
    if (queue.empty()) {
      entry.Tips->SetActive(false);
      continue;
    }
    for (std::size_t k = 0; k < queue.size(); ++k) {
      if (queue[k] != entry.Id) continue;
      entry.Tips->SetActive(true);
      entry.Tips->transform().localPosition = GetObtainPosition(static_cast<int>(k));
    }
  }
}

void CityItemsTips::DetectionTips() {
  CountdownTimeController* countdown = CountdownTimeController::Instances();
  if (countdown && countdown->SecondsLeft() > 0) OpenItemsTips(kDoubleIncomeTip);
}

// Three places run towards negative x; a fourth open tip and later ones get the origin.
glm::vec3 CityItemsTips::GetObtainPosition(int index) {
  switch (index) {
    case 0:
      return {-0.35f, 0.1f, 0.0f};
    case 1:
      return {-1.43f, 0.1f, 0.0f};
    case 2:
      return {-2.5f, 0.1f, 0.0f};
    default:
      return {0.0f, 0.0f, 0.0f};
  }
}

void CityItemsTips::OnEnable() {
  if (SpeedBoostRuns()) {
    OpenItemsTips(kSpeedTip);
  } else {
    CloseItemsTips(kSpeedTip);
  }
}

void CityItemsTips::Start() {
  for (const ItemsTipsType& entry : ItemsTips) {
    if (entry.Tips) entry.Tips->SetActive(false);
  }
  RefreshPos();
  DetectionTips();
}
