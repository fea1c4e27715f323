#include "tests/soak/LiveHeap.h"

// Under AddressSanitizer (g++ says so with a macro, clang with a feature test) the heap is
// the sanitizer's, and only it can say what is live.
#if defined(__SANITIZE_ADDRESS__)
#define POTION_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POTION_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef POTION_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

size_t LiveHeap::Bytes() {
#ifdef POTION_ADDRESS_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}
