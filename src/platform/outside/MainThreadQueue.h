#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/CallGuard.h"

namespace platform {

// Notices from an outside service, held until the frame loop delivers them on
// the main thread in the order they were posted. Each is delivered under the
// engine's guard: a failing handler ends its notice, not the frame.
class MainThreadQueue {
 public:
  // `what` names the notice in the error line when its handlers fail.
  void Post(std::string what, std::function<void()> notice) {
    pending_.push_back({std::move(what), std::move(notice)});
  }

  // Delivers what was posted before the call; notices posted by the handlers
  // wait for the next delivery.
  void DeliverPending() {
    std::vector<Notice> due;
    due.swap(pending_);
    for (Notice& notice : due) RunGuarded(notice.what, notice.deliver);
  }

  std::size_t pending() const { return pending_.size(); }

 private:
  struct Notice {
    std::string what;
    std::function<void()> deliver;
  };
  std::vector<Notice> pending_;
};

}  // namespace platform
