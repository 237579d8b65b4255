/*
 * Plays named states on a clock that the scene's ticker drives through Advance. Play looks a state
 * up and Enter restarts the clock, shows the first pose and runs the events at 0. Advance then
 * moves the clock, poses the state and runs the events it passed; a state that ends hands over to
 * its `next`. Events may call Play themselves, so the code after each event checks whether the
 * state was left.
 */
#include "platform/fx/Animator.h"

#include <algorithm>

#include "platform/CallGuard.h"
#include "platform/device/Log.h"
#include "platform/fx/ComponentTicker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {
// currentState() returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;
}

AnimatorState& AnimatorState::At(float time, std::function<void()> action) {
  // upper_bound places an event after those of equal time, so they run in the order they were
  // added.
  const auto later = std::upper_bound(events.begin(), events.end(), time,
                                      [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(later, AnimationEvent{time, std::move(action)});
  return *this;
}

AnimatorState& Animator::AddState(std::string name, float length, bool loop) {
  AnimatorState& state = states_.emplace_back();
  state.name = std::move(name);
  state.length = std::max(length, 0.0f);
  state.loop = loop;
  return state;
}

AnimatorState* Animator::FindState(const std::string& name) {
  for (AnimatorState& state : states_) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

const std::string& Animator::currentState() const {
  return current_ ? current_->name : kNoState;
}

void Animator::Awake() {
  gameObject().scene().system<ComponentTicker<Animator>>().Add(*this);
}

void Animator::Play(const std::string& name) {
  if (current_ && current_->name == name) return;
  AnimatorState* state = FindState(name);
  if (!state) {
    Log::Warning("Animator on " + gameObject().name() + " has no state \"" + name + "\"");
    return;
  }
  Enter(*state);
}

void Animator::Enter(AnimatorState& state) {
  current_ = &state;
  time_ = 0.0f;
  ended_ = false;
  // A count rather than the state's pointer: an event that leaves this state and comes back to it
  // is still noticed.
  const std::uint64_t entry = ++entries_;
  if (state.pose) state.pose(0.0f);
  for (std::size_t i = 0; i < state.events.size() && state.events[i].time <= 0.0f; ++i) {
    RunEvent(state.events[i]);
    if (Left(entry)) return;
  }
  // A state without length ends on entry, so its `next` is entered within the same Play.
  if (!state.loop && state.length <= 0.0f) {
    ended_ = true;
    if (!state.next.empty()) Play(state.next);
  }
}

bool Animator::Advance(float dt) {
  if (!current_ || ended_) return true;
  AnimatorState& state = *current_;
  const std::uint64_t entry = entries_;
  float from = time_;
  float to = time_ + dt * speed;
  if (state.loop && state.length > 0.0f) {
    // With length 1, a step from 0.9 to 2.3 runs the events in (0.9, 1], then (0, 1], then (0,
    // 0.3]. Events at 0 run on entry only, not on each lap.
    while (to > state.length) {
      if (!RunEvents(from, state.length, entry)) return true;
      to -= state.length;
      from = 0.0f;
    }
    time_ = to;
    if (state.pose) state.pose(time_);
    RunEvents(from, to, entry);
    return true;
  }
  // The clock stops at the length, so the last pose is exact and an event at the end still falls
  // in the range.
  time_ = std::min(to, state.length);
  if (state.pose) state.pose(time_);
  if (!RunEvents(from, time_, entry)) return true;
  if (time_ >= state.length) {
    ended_ = true;
    if (!state.next.empty()) Play(state.next);
  }
  return true;
}

void Animator::RunEvent(const AnimationEvent& event) {
  RunGuarded([&] { return "Animation event of " + gameObject().name(); }, event.action);
}

bool Animator::RunEvents(float from, float to, std::uint64_t entry) {
  const auto& events = current_->events;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].time > from && events[i].time <= to) {
      RunEvent(events[i]);
      if (Left(entry)) return false;
    }
  }
  return true;
}

}  // namespace platform
