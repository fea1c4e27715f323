#pragma once

#include <cstddef>

namespace Engine {

// Numbers the C++ types of one family densely, so that a table of one entry per type (a
// world's services, a bus's listener lists) is read by index, not by hashing. A number stands
// for its type for the program's whole run; each Family counts on its own, from 1, so a table
// only grows as far as its own kind of type.
//
// The numbers are handed out while the program starts, before main, so reading one costs a
// plain load (no first-use guard: the bus reads two on every raise). Read earlier than that,
// from another file's start-up code, a number is 0, which stands for no type: no table holds
// an entry under it, and the world refuses to store one. Main thread only.
template <class Family>
class TypeSlots {
 public:
  TypeSlots() = delete;

  template <class T>
  static size_t Of() {
    return slot_<T>;
  }

 private:
  static inline size_t next_ = 0;
  template <class T>
  static inline const size_t slot_ = ++next_;
};

}  // namespace Engine
