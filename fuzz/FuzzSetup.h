#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// What every fuzz harness needs once per process: the classes content can name, a quiet
// log (an input that logs is no finding; a crash or a sanitizer report is), and a folder of
// its own under the system's temporary folder, removed when the process ends.
class FuzzSetup {
 public:
  static FuzzSetup& Instance();

  const std::filesystem::path& Folder() const { return folder_; }
  // Empties the folder, then writes `data` to `relative` inside it.
  void WriteOnly(const std::string& relative, const uint8_t* data, size_t size) const;

 private:
  FuzzSetup();
  ~FuzzSetup();

  std::filesystem::path folder_;
};
