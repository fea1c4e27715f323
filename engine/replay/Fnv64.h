#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// 64-bit FNV-1a, fed piece by piece: the hash of content folders and of a world's state.
class Fnv64 {
 public:
  void Add(std::string_view bytes);
  // The eight bytes of `value`, lowest first, the same on every machine.
  void AddNumber(uint64_t value);
  void AddFloat(float value);
  uint64_t Value() const { return hash_; }
  // The value as 16 lowercase hex digits.
  std::string Hex() const;
  static std::string Hex(uint64_t value);

 private:
  uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace Engine
