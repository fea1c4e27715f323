/*
 * Gives the harnesses one lazily built setup whose temporary folder WriteOnly refills for each
 * input, so no file of an earlier input is left to affect the next.
 */
#include "fuzz/FuzzSetup.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "game/GameTypes.h"

FuzzSetup& FuzzSetup::Instance() {
  static FuzzSetup setup;
  return setup;
}

FuzzSetup::FuzzSetup() {
  RegisterGameTypes();
  Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
  std::string pattern = (std::filesystem::temp_directory_path() / "potion-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the string must be writable and afterwards
  // holds the real path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("FuzzSetup: cannot make a folder");
  folder_ = pattern;
}

FuzzSetup::~FuzzSetup() {
  // The overload with an error code is used so that a failed removal does not throw out of the
  // destructor.
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

void FuzzSetup::WriteOnly(const std::string& relative, const uint8_t* data, size_t size) const {
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    std::filesystem::remove_all(entry.path());
  const std::filesystem::path path = folder_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
