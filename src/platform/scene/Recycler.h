#pragma once

#include <cstddef>

namespace platform {

// Memory for scene objects, their components and their life cells, kept by
// size for the next one: floating numbers, pickup effects, particles and
// tiles come and go every few seconds in the same few sizes, so a steady
// scene takes nothing new from the heap for them. Under a sanitizer every
// block goes straight back to the heap, so that a use after free is caught.
// The blocks kept belong to the thread that freed them.
class Recycler {
 public:
  static void* Take(std::size_t size);
  static void Give(void* block, std::size_t size) noexcept;
  // False under a sanitizer.
  static bool KeepsBlocks();
};

// An allocator over the recycler, for the life cells of `make_shared`.
template <class T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(Recycler::Take(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { Recycler::Give(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const {
    return true;
  }
};

}  // namespace platform
