#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Recycler.h"

namespace platform {

// An action run when a state's clock reaches `time` seconds.
struct AnimationEvent {
  float time = 0.0f;
  std::function<void()> action;
};

// A named animation state. The scene gives it a length, a pose that shows the
// state at a given moment, and actions at moments of it: those at 0 run the
// moment the state is entered (even on an inactive object, so that a show
// state can activate its object), the one at the length when it ends.
struct AnimatorState {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  // Entered when a state that does not loop ends; empty holds its last pose.
  std::string next;
  std::function<void(float seconds)> pose;
  std::vector<AnimationEvent, RecyclingAllocator<AnimationEvent>> events;  // in time order

  AnimatorState& At(float time, std::function<void()> action);
  AnimatorState& OnStart(std::function<void()> action) { return At(0.0f, std::move(action)); }
  AnimatorState& OnEnd(std::function<void()> action) { return At(length, std::move(action)); }
};

// Plays named states. Its clock runs after every Update, scaled by `speed`,
// while the animator is enabled and its object active; disabling it freezes
// the state where it stands.
class Animator : public Behaviour {
 public:
  float speed = 1.0f;

  // References stay valid as more states are added.
  AnimatorState& AddState(std::string name, float length, bool loop = false);
  AnimatorState* FindState(const std::string& name);

  // Enters the named state from its start. Naming the current state (even one
  // that has ended and holds its last pose) changes nothing; an unknown name
  // is reported in the log and changes nothing either.
  void Play(const std::string& name);
  // Empty before the first Play.
  const std::string& currentState() const;
  float stateTime() const { return time_; }

  void Awake() override;
  // Always wants the next step too.
  bool Advance(float dt);

 private:
  void Enter(AnimatorState& state);
  // Under the engine's guard: a failing event ends itself, not the frame.
  void RunEvent(const AnimationEvent& event);
  // Runs the current state's events in (from, to]; false once one of them has
  // left the state.
  bool RunEvents(float from, float to, std::uint64_t entry);
  bool Left(std::uint64_t entry) const { return entry != entries_; }

  std::deque<AnimatorState, RecyclingAllocator<AnimatorState>> states_;  // storage recycled
  AnimatorState* current_ = nullptr;
  float time_ = 0.0f;
  bool ended_ = false;
  std::uint64_t entries_ = 0;
};

}  // namespace platform
