#pragma once

// The count of heap allocations that AllocationCounter.h keeps, for the files of a program
// that read it without replacing the allocation functions themselves.

#include <cstdint>

namespace Bench {
inline uint64_t allocationCount = 0;
inline long long AllocationCount() {
  return static_cast<long long>(allocationCount);
}
}  // namespace Bench
