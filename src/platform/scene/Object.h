#pragma once

#include <memory>
#include <string>

namespace platform {

// Base of everything that lives in a scene. Its life cell lets weak references
// see that the object is gone, as an engine's destroyed object compares equal
// to null.
class Object {
 public:
  Object() : cell_(std::make_shared<Object*>(this)) {}
  virtual ~Object() { *cell_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Object*>& lifeCell() const { return cell_; }

 private:
  std::shared_ptr<Object*> cell_;
};

// A weak reference that reads as null once its target has been freed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : cell_(target ? target->lifeCell() : nullptr) {}
  Ref(T& target) : cell_(target.lifeCell()) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::shared_ptr<Object*> cell_;
};

}  // namespace platform
