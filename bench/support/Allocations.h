#pragma once

#include <cstdint>

// Heap allocations made through operator new by this process so far (the
// benchmark binaries replace operator new to count them).
std::uint64_t AllocationsSoFar();
