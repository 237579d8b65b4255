#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Notices from an outside service, held until the frame loop delivers them on
// the main thread in the order they were posted.
class MainThreadQueue {
 public:
  void Post(std::function<void()> notice) { pending_.push_back(std::move(notice)); }

  // Delivers what was posted before the call; notices posted by the handlers
  // wait for the next delivery.
  void DeliverPending() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& notice : due) notice();
  }

  std::size_t pending() const { return pending_.size(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
