#pragma once

// Counts every heap allocation of the benchmark program that includes it, so a benchmark can
// show how many a call or a frame makes. Include it in exactly one file of a program (each
// benchmark program is one file; the engine's tests include it once too, and other files of
// the program read the count through AllocationCount.h). Single-threaded, so a plain counter
// does.
//
// A program built with POTION_COUNT_MALLOC (the Release benchmarks; never under a sanitizer,
// whose allocator is its own) counts malloc and its kin themselves, which every allocator of
// the program ends in: operator new, Bullet's, the C library's callers. Otherwise the count is
// of operator new and of Bullet's allocator: every form of new and delete that may meet
// another is replaced, so a sanitizer's own allocator never frees what ours made or the other
// way round.

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/physics/BulletAllocations.h"
#include "testkit/AllocationCount.h"

#if defined(POTION_COUNT_MALLOC) && !defined(__SANITIZE_ADDRESS__)

// glibc's own entry points, which its malloc and free are.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept {
  ++Bench::allocationCount;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  ++Bench::allocationCount;
  return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
  ++Bench::allocationCount;
  return __libc_realloc(memory, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  ++Bench::allocationCount;
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  void* memory = memalign(alignment, size);
  if (!memory) return ENOMEM;
  *out = memory;
  return 0;
}
void free(void* memory) noexcept {
  __libc_free(memory);
}
}

#else

namespace Bench {
// Bullet's blocks, counted as they are taken.
inline void* CountedBulletBlock(std::size_t size) {
  ++allocationCount;
  return std::malloc(size);
}
inline void ReleaseBulletBlock(void* block) {
  std::free(block);
}
inline const bool bulletCounted =
    (Engine::RouteBulletAllocations(&CountedBulletBlock, &ReleaseBulletBlock), true);
}  // namespace Bench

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

#endif
