/*
 * Keeps delayed and repeating calls by name and runs the due ones in time order. Cancelling only
 * marks an entry; RunDue erases marked entries once its loop is over. Calls scheduled during that
 * loop wait in a second list and join the first at its end.
 */
#include "platform/time/Invocations.h"

#include <algorithm>

#include "platform/CallGuard.h"
#include "platform/device/Log.h"
#include "platform/scene/Behaviour.h"

namespace platform {

void Invocations::Schedule(Behaviour& target, const std::string& name, double dueAt,
                           float repeatRate) {
  Entry entry{Ref<Behaviour>(target), name, dueAt, repeatRate > 0 ? repeatRate : 0.0f,
              nextOrder_++};
  (running_ ? added_ : entries_).push_back(std::move(entry));
}

void Invocations::Cancel(const Behaviour& target, const std::string& name) {
  for (auto* list : {&entries_, &added_}) {
    for (Entry& e : *list) {
      if (e.target.get() == &target && e.name == name) e.cancelled = true;
    }
  }
}

void Invocations::CancelAll(const Behaviour& target) {
  for (auto* list : {&entries_, &added_}) {
    for (Entry& e : *list) {
      if (e.target.get() == &target) e.cancelled = true;
    }
  }
}

bool Invocations::IsScheduled(const Behaviour& target, const std::string& name) const {
  for (const auto* list : {&entries_, &added_}) {
    for (const Entry& e : *list) {
      if (!e.cancelled && e.target.get() == &target && e.name == name) return true;
    }
  }
  return false;
}

void Invocations::RunDue(double now) {
  running_ = true;
  for (Entry& e : entries_) e.callsThisFrame = 0;
  for (;;) {
    // The earliest due entry, ties in the order they were scheduled.
    Entry* next = nullptr;
    for (Entry& e : entries_) {
      if (e.cancelled || e.dueAt > now || !e.target) continue;
      if (e.callsThisFrame >= kMostCatchUpCalls) continue;
      if (!next || e.dueAt < next->dueAt || (e.dueAt == next->dueAt && e.order < next->order)) {
        next = &e;
      }
    }
    if (!next) break;
    Behaviour* target = next->target.get();
    // The entries stay put while running: new ones wait in added_.
    const std::string& name = next->name;
    // The entry is updated before the call, so the call sees its new state. Stepping from the old
    // due time avoids drift: due at 1.0 with rate 0.5 and now 1.7, it runs for 1.0 and 1.5, then
    // waits for 2.0.
    if (next->repeatRate > 0) {
      ++next->callsThisFrame;
      next->dueAt += next->repeatRate;
      // At the limit the remaining backlog is dropped, and the next call comes one full interval
      // from now.
      if (next->callsThisFrame == kMostCatchUpCalls && next->dueAt <= now) {
        next->dueAt = now + next->repeatRate;
      }
    } else {
      // Marked before the call, so a one-shot call can schedule itself again.
      next->cancelled = true;
    }
    if (const auto* call = target->FindCall(name)) {
      RunGuarded([&] { return "Delayed call " + name; }, *call);
    } else {
      Log::Warning("Trying to Invoke method: " + name + " couldn't be called.");
    }
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.target; });
  // Even an added entry that is already due waits for the next RunDue, so a call rescheduling
  // itself without delay cannot loop forever here.
  for (Entry& e : added_) {
    if (!e.cancelled) entries_.push_back(std::move(e));
  }
  added_.clear();
}

}  // namespace platform
