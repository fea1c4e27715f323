#pragma once

#include <cstddef>

// The bytes the program holds on the heap now: every block that malloc, new and the
// libraries' own allocators handed out and that is not freed yet. It asks the allocator that
// serves the program, so nothing is replaced and the C libraries' blocks count too: glibc's
// mallinfo2 (the blocks in use, with their headers, in every arena and mapped alone) in a
// plain build; under AddressSanitizer, which serves every allocation itself, its own count
// of the bytes asked for.
class LiveHeap {
 public:
  static size_t Bytes();
};
