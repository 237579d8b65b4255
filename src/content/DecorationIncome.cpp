#include "content/DecorationIncome.h"

#include "platform/scene/GameObject.h"

namespace content {

namespace {
constexpr const char* kIncome = "PlayIncomeTextSystem";
constexpr int kFirstShownLevel = 2;
}  // namespace

void DecorationIncome::Awake() {
  set_ = gameObject().GetComponent<CityOrnaments>();
}

void DecorationIncome::OnEnable() {
  CityOrnamentsManager* manager = CityOrnamentsManager::Instances();
  if (!set_ || !manager) return;
  manager_ = manager;
  levelUps_ = manager->OrnamentalLvUpEvent.Add([this](Ornamental kind) { OnLevelUp(kind); });
  if (!wasHidden_) return;
  // Shown again: the schedules start anew, as for a set just created.
  wasHidden_ = false;
  set_->CheckOrnaments(Ornamental::streetlamp);
  set_->CheckOrnaments(Ornamental::bus);
}

void DecorationIncome::OnDisable() {
  if (manager_) manager_->OrnamentalLvUpEvent.Remove(levelUps_);
  manager_ = nullptr;
  if (set_) set_->CancelInvoke(kIncome);
  wasHidden_ = true;
}

void DecorationIncome::OnLevelUp(Ornamental kind) {
  // Levels above the first shown one add no schedule: the running ones pay
  // the new amount at once.
  if (manager_ && manager_->GetCurrentItemsLv(kind) == kFirstShownLevel) {
    set_->CheckOrnaments(kind);
  }
}

}  // namespace content
