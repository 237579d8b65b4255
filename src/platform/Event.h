#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast event. Handlers may subscribe or unsubscribe while it is raised;
// one removed during a raise is not called afterwards.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) {
    handlers_.push_back({nextToken_, std::move(handler)});
    return nextToken_++;
  }

  void Remove(Token token) {
    for (auto& entry : handlers_) {
      if (entry.token == token) entry.handler = nullptr;
    }
    if (raising_ == 0) Compact();
  }

  // A handler that throws ends the raise; the event stays usable.
  void Raise(Args... args) {
    struct Raising {
      Event& event;
      explicit Raising(Event& e) : event(e) { ++event.raising_; }
      ~Raising() {
        if (--event.raising_ == 0) event.Compact();
      }
    } raising(*this);
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].handler) handlers_[i].handler(args...);
    }
  }

  // Drops every handler; tokens handed out before stay unique.
  void Clear() {
    for (auto& entry : handlers_) entry.handler = nullptr;
    if (raising_ == 0) Compact();
  }

  std::size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
  }
  std::vector<Entry> handlers_;
  Token nextToken_ = 1;
  int raising_ = 0;
};

}  // namespace platform
