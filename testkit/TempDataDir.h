#pragma once

#include <string>

namespace Testing {

// A fresh, empty temporary folder, made the persistent data path of the current world when
// there is one (its "data" subfolder, which does not exist yet, so code that saves must
// create it). Removed with everything in it at the end.
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  // The data path itself.
  const std::string& Path() const { return data_; }
  // A file inside the data path.
  std::string File(const std::string& name) const { return data_ + "/" + name; }

  // Whole-file helpers for checking what is on storage.
  static bool Exists(const std::string& path);
  static std::string Read(const std::string& path);
  static void Write(const std::string& path, const std::string& bytes);

 private:
  std::string root_;
  std::string data_;
};

}  // namespace Testing
