#include "tests/soak/LiveHeap.h"

#ifdef POTION_SANITIZED
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

size_t LiveHeap::Bytes() {
#ifdef POTION_SANITIZED
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}
