#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CallGuard.h"

namespace platform {

// Notices from an outside service, held until the frame loop delivers them on
// the main thread in the order they were posted. Each is delivered under the
// engine's guard: a failing handler ends its notice, not the frame.
class MainThreadQueue {
 public:
  // `kind` and each notice's `what` name it in the error line when its
  // handlers fail; both are texts made once that outlive the queue's notices.
  explicit MainThreadQueue(std::string_view kind) : kind_(kind) {}

  void Post(std::string_view what, std::function<void()> notice) {
    pending_.push_back({what, std::move(notice)});
  }

  // Delivers what was posted before the call; notices posted by the handlers
  // wait for the next delivery. The lists keep their storage between calls.
  void DeliverPending() {
    std::vector<Notice> due = std::exchange(pending_, std::move(spare_));
    for (Notice& notice : due) {
      RunGuarded([&] { return std::string(kind_) + " " + std::string(notice.what); },
                 notice.deliver);
    }
    due.clear();
    spare_ = std::move(due);
  }

  std::size_t pending() const { return pending_.size(); }

 private:
  struct Notice {
    std::string_view what;
    std::function<void()> deliver;
  };
  std::string_view kind_;
  std::vector<Notice> pending_;
  std::vector<Notice> spare_;  // emptied, for the next posts
};

}  // namespace platform
