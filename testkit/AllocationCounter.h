#pragma once

// Counts every heap allocation of the benchmark program that includes it, so a benchmark can
// show how many a call or a frame makes. Include it in exactly one file of a program (each
// benchmark program is one file; the engine's tests include it once too, and other files of
// the program read the count through AllocationCount.h). Single-threaded, so
// a plain counter does. Every form of new and delete that may meet another is replaced, so a
// sanitizer's own allocator never frees what ours made or the other way round.

#include <cstddef>
#include <cstdlib>
#include <new>

#include "testkit/AllocationCount.h"

// Kept out of line: once inlined into callers, g++ takes the malloc/free pairs below for a
// mismatch with new/delete and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++Bench::allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++Bench::allocationCount;
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  return operator new(size);
}
[[gnu::noinline]] void operator delete[](void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
