#pragma once

#include <cstdint>

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// The player's stored progress (version 100 of the record).
struct SaveData100 {
  static void Reflect(Engine::ClassBuilder<SaveData100>& c);

  // The current level number, counting from 1.
  int32_t level = 1;
};
