/*
 * Replaces the global operator new and delete so that a benchmark can read the count before and
 * after its loop and report the difference. The forms of new go through two helpers that count and
 * then take memory from the C heap; the throwing forms add a null check, the no-throw forms pass
 * null on. The forms of delete release with free and leave the count alone, so it only grows.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because several threads may allocate at once; relaxed order is enough, as only the total
// matters and no other data depends on it.
std::atomic<std::uint64_t> allocations{0};

// Counts the request even if malloc then fails. A size of zero asks for one byte, because new must
// not return null for it.
void* Allocate(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  // 100 bytes aligned to 64 become 128; a size of zero rounds to zero and takes one whole
  // alignment instead, here 64.
  return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

// Turns the helpers' null into the exception that the ordinary forms of new must throw.
void* OrThrow(void* memory) {
  if (memory) return memory;
  throw std::bad_alloc();
}

}  // namespace

std::uint64_t AllocationsSoFar() {
  return allocations.load(std::memory_order_relaxed);
}

// Every form of new and delete, the no-throw ones included, so that all of
// them meet the same heap (a sanitizer tells its own new's blocks from malloc's).
void* operator new(std::size_t size) {
  return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
  return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
// One free serves both malloc and aligned_alloc blocks, so the size and alignment passed to the
// other forms are not needed. Null is allowed and does nothing.
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
