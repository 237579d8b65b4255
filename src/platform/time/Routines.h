#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/time/Routine.h"

namespace platform {

class Behaviour;
class GameObject;

// The running timed sequences of a scene, each owned by a behaviour.
class Routines {
 public:
  ~Routines();
  RoutineId Start(Behaviour& owner, Routine routine, std::string name);
  void Stop(RoutineId id);
  void Stop(const Behaviour& owner, const std::string& name);
  void StopAll(const Behaviour& owner);
  void StopAllOn(const GameObject& object);
  // Resumes every sequence whose wait is over.
  void ResumeDue(double now, std::int64_t frame);
  std::size_t running() const;

 private:
  struct Entry {
    Ref<Behaviour> owner;
    const GameObject* object;
    std::string name;
    Routine::Handle handle;
    RoutineId id;
  };
  // Runs the sequence to its next wait; false once it has finished.
  bool Resume(Entry& entry);
  void Finish(Entry& entry);

  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
};

}  // namespace platform
