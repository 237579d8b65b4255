#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

class Behaviour;

// Delayed and repeated calls addressed by name on a behaviour. A call due at
// time t runs in the first frame whose time reaches t, in due order; one that
// repeats faster than the frame rate catches up within the frame, up to
// kMostCatchUpCalls calls, and drops the calls it is still behind by.
class Invocations {
 public:
  static constexpr int kMostCatchUpCalls = 100;

  void Schedule(Behaviour& target, const std::string& name, double dueAt, float repeatRate);
  void Cancel(const Behaviour& target, const std::string& name);
  void CancelAll(const Behaviour& target);
  bool IsScheduled(const Behaviour& target, const std::string& name) const;
  void RunDue(double now);
  std::size_t pending() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Behaviour> target;
    std::string name;
    double dueAt;
    float repeatRate;  // 0 for a single call
    std::uint64_t order;
    bool cancelled = false;
    int callsThisFrame = 0;
  };
  std::vector<Entry> entries_;
  std::vector<Entry> added_;  // scheduled while RunDue runs; join afterwards
  std::uint64_t nextOrder_ = 0;
  bool running_ = false;
};

}  // namespace platform
