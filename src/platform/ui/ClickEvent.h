#pragma once

#include <functional>
#include <utility>

#include "platform/Event.h"

namespace platform {

// The listeners of a button's click, called in the order they were added.
class ClickEvent {
 public:
  using Token = Event<>::Token;

  Token AddListener(std::function<void()> listener) { return event_.Add(std::move(listener)); }
  void RemoveListener(Token token) { event_.Remove(token); }
  void Invoke() { event_.Raise(); }

 private:
  Event<> event_;
};

}  // namespace platform
