#pragma once

#include <cstddef>

namespace Engine {

// Numbers the C++ types of one family densely, each on its first use, so that a table of
// one entry per type (a world's services, a bus's listener lists) is read by index, not by
// hashing. A number stands for its type for the program's whole run; each Family counts
// from 0 on its own, so a table only grows as far as its own kind of type. Main thread only.
template <class Family>
class TypeSlots {
 public:
  TypeSlots() = delete;

  template <class T>
  static size_t Of() {
    static const size_t slot = next_++;
    return slot;
  }

 private:
  static inline size_t next_ = 0;
};

}  // namespace Engine
