/*
 * Drives coroutines in step with the game's frames: a started sequence runs to its first wait and,
 * if it has more to do, is listed until ResumeDue finds that wait over. Stopping destroys the
 * coroutine but leaves its slot with a null handle. Slots are erased only at the end of ResumeDue,
 * so a stop made by a running sequence does not shift the list under the walk.
 */
#include "platform/time/Routines.h"

#include <algorithm>
#include <exception>

#include "platform/device/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {

Routines::~Routines() {
  for (Entry& e : entries_) Finish(e);
}

RoutineId Routines::Start(Behaviour& owner, Routine routine, std::string name) {
  Routine::Handle handle = routine.Release();
  // Ids are handed out from 1 up, so 0 marks an empty routine.
  if (!handle) return 0;
  const RoutineId id = nextId_++;
  Entry entry{Ref<Behaviour>(owner), &owner.gameObject(), std::move(name), handle, id};
  // The sequence runs at once up to its first wait, as in the engine.
  if (Resume(entry) && owner.gameObject().activeInHierarchy()) {
    entries_.push_back(std::move(entry));
  } else {
    Finish(entry);
  }
  return id;
}

void Routines::Finish(Entry& entry) {
  // A coroutine handle does not own its frame, so the frame is freed by hand; clearing the handle
  // makes a second call do nothing.
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
}

bool Routines::Resume(Entry& entry) {
  entry.handle.resume();
  auto& promise = entry.handle.promise();
  if (promise.failure) {
    try {
      std::rethrow_exception(promise.failure);
    } catch (const std::exception& e) {
      Log::Error(std::string("Timed sequence failed: ") + e.what());
    } catch (...) {
      Log::Error("Timed sequence failed");
    }
    return false;
  }
  return !entry.handle.done();
}

void Routines::Stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id == id) Finish(e);
  }
}

void Routines::Stop(const Behaviour& owner, const std::string& name) {
  for (Entry& e : entries_) {
    if (e.owner.get() == &owner && e.name == name) Finish(e);
  }
}

void Routines::StopAll(const Behaviour& owner) {
  for (Entry& e : entries_) {
    if (e.owner.get() == &owner) Finish(e);
  }
}

void Routines::StopAllOn(const GameObject& object) {
  for (Entry& e : entries_) {
    if (e.object == &object) Finish(e);
  }
}

void Routines::ResumeDue(double now, std::int64_t frame) {
  // Sequences started while resuming others join the list and wait their turn.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].handle) continue;
    if (!entries_[i].owner) {
      Finish(entries_[i]);
      continue;
    }
    const auto& promise = entries_[i].handle.promise();
    // NextFrame awaited at frame count 7 gives wakeFrame 8; a half-second wait at time 2.0 gives
    // wakeAt 2.5 and wakeFrame 0.
    const bool due = promise.wakeFrame > 0 ? frame >= promise.wakeFrame : now >= promise.wakeAt;
    if (!due) continue;
    // Taken out of the list while it runs: a Start inside it may reallocate the vector, and a Stop
    // must not destroy a coroutine that is not suspended.
    Entry entry = std::move(entries_[i]);
    entries_[i].handle = {};
    // A sequence that deactivated or destroyed its own object ends here, as
    // the stop could not free it while it ran.
    if (Resume(entry) && entry.owner && entry.owner->gameObject().activeInHierarchy()) {
      entries_[i] = std::move(entry);
    } else {
      Finish(entry);
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

std::size_t Routines::running() const {
  // Stopped sequences keep their slot until the next ResumeDue, so the list's size would count too
  // many.
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; });
}

}  // namespace platform
