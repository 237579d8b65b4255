/*
 * Cancels and re-arms the decoration set's income schedules. Awake finds the set, OnEnable
 * subscribes to level-ups, and both a later showing and a level-up that matters for pay lead to
 * RestartSchedules.
 */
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
  // Shown again: the schedules cancelled on switching off start anew.
  if (started_) RestartSchedules();
}

void DecorationIncome::Start() {
  started_ = true;
}

void DecorationIncome::OnDisable() {
  // Unsubscribes from the very manager OnEnable used; `manager_` is null if OnEnable returned
  // early.
  if (manager_) manager_->OrnamentalLvUpEvent.Remove(levelUps_);
  manager_ = nullptr;
  if (set_) set_->CancelInvoke(kIncome);
}

void DecorationIncome::OnLevelUp(Ornamental kind) {
  // A streetlamp level above the first shown one changes nothing paid.
  if (!manager_ || !started_) return;
  if (kind == Ornamental::bus || manager_->GetCurrentItemsLv(kind) == kFirstShownLevel) {
    RestartSchedules();
  }
}

void DecorationIncome::RestartSchedules() {
  // Cancelling comes first, so no schedule from before runs on beside the ones the checks start.
  set_->CancelInvoke(kIncome);
  set_->CheckOrnaments(Ornamental::streetlamp);
  set_->CheckOrnaments(Ornamental::bus);
}

}  // namespace content
