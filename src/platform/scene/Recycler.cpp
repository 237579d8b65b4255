#include "platform/scene/Recycler.h"

#include <new>
#include <vector>

namespace platform {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
#else
constexpr bool kRecycle = true;
#endif

// Blocks by size in steps of the default new alignment; larger ones are not kept.
constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargestKept = 4096;

using FreeLists = std::vector<std::vector<void*>>;

// Never destroyed: objects held in static state may be freed after the thread's
// locals are gone.
FreeLists& Lists() {
  thread_local FreeLists* lists = new FreeLists(kLargestKept / kStep + 1);
  return *lists;
}

std::size_t SizeClass(std::size_t size) {
  return (size + kStep - 1) / kStep;
}

}  // namespace

bool Recycler::KeepsBlocks() {
  return kRecycle;
}

void* Recycler::Take(std::size_t size) {
  const std::size_t sizeClass = SizeClass(size);
  if (!kRecycle || size > kLargestKept) return ::operator new(size);
  std::vector<void*>& blocks = Lists()[sizeClass];
  if (blocks.empty()) return ::operator new(kStep* sizeClass);
  void* block = blocks.back();
  blocks.pop_back();
  return block;
}

void Recycler::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kRecycle || size > kLargestKept) {
    ::operator delete(block);
    return;
  }
  std::vector<void*>& blocks = Lists()[SizeClass(size)];
  try {
    blocks.push_back(block);
  } catch (...) {
    ::operator delete(block);
  }
}

}  // namespace platform
