/*
 * Keeps one path for the whole process in a function-local static, created on first use and
 * replaced by Set.
 */
#include "engine/content/ContentFolder.h"

namespace Engine {

namespace {
std::filesystem::path& Slot() {
  static std::filesystem::path folder = ".";
  return folder;
}
}  // namespace

const std::filesystem::path& ContentFolder::Get() {
  return Slot();
}

void ContentFolder::Set(std::filesystem::path folder) {
  Slot() = std::move(folder);
}

}  // namespace Engine
