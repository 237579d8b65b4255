#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Recycler.h"

namespace platform {

// Base of everything that lives in a scene. Its life cell lets weak references
// see that the object is gone, as an engine's destroyed object compares equal
// to null.
class Object {
 public:
  Object() : cell_(std::allocate_shared<Object*>(RecyclingAllocator<Object*>(), this)) {}
  virtual ~Object() { *cell_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects and components of every kind take their memory from the recycler.
  static void* operator new(std::size_t size) { return Recycler::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    Recycler::Give(block, size);
  }
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
  }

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
  // Widening as a pointer converts; narrowing is checked, so that get() never
  // reads a target as a type it is not.
  template <class U>
  Ref(const Ref<U>& other) : Ref(Converted(other.get())) {}

  T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class U>
  static T* Converted(U* target) {
    if constexpr (std::is_convertible_v<U*, T*>) {
      return target;
    } else {
      static_assert(std::is_base_of_v<U, T>, "a Ref converts only along its type's bases");
      if (!target) return nullptr;
      T* narrowed = dynamic_cast<T*>(target);
      if (!narrowed) throw std::bad_cast();
      return narrowed;
    }
  }

  std::shared_ptr<Object*> cell_;
};

}  // namespace platform
