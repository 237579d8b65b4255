#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Process-wide state (every `Instance`, the active scene, the store, the log)
// registers how to return to its fresh value, so that one call gives each test
// the state of a newly started process.
void RegisterClassWideReset(std::function<void()> reset);
void ResetClassWideState();

// A class-wide value that goes back to `initial` on ResetClassWideState().
template <class T>
class ClassWide {
 public:
  template <class... Args>
  explicit ClassWide(Args&&... initial) : value_(std::forward<Args>(initial)...) {
    RegisterClassWideReset([this, fresh = value_] { value_ = fresh; });
  }
  ClassWide(const ClassWide&) = delete;
  ClassWide& operator=(const ClassWide&) = delete;

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

// The same for values that cannot be copied (owning pointers, streams): reset
// makes a new one with the given factory.
template <class T>
class ClassWideMade {
 public:
  explicit ClassWideMade(std::function<T()> make) : value_(make()) {
    RegisterClassWideReset([this, make] { value_ = make(); });
  }
  ClassWideMade(const ClassWideMade&) = delete;
  ClassWideMade& operator=(const ClassWideMade&) = delete;

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

}  // namespace platform

namespace platform {

// The one instance of a plain service, made on first use and forgotten on
// ResetClassWideState().
template <class T>
class ClassWideInstance {
 public:
  ClassWideInstance() {
    RegisterClassWideReset([this] { value_.reset(); });
  }
  ClassWideInstance(const ClassWideInstance&) = delete;
  ClassWideInstance& operator=(const ClassWideInstance&) = delete;

  T& get() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }

 private:
  std::unique_ptr<T> value_;
};

}  // namespace platform
