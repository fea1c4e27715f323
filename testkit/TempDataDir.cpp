/*
 * Gives a test a folder of its own on disk and deletes it afterwards, with static helpers that
 * check or prepare files by full path.
 */
#include "testkit/TempDataDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace Testing {

namespace fs = std::filesystem;

TempDataDir::TempDataDir() {
  std::string pattern = (fs::temp_directory_path() / "potion-data-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy of the
  // pattern.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) throw std::runtime_error("TempDataDir: mkdtemp failed");
  root_ = buffer.data();
  data_ = root_ + "/data";
  // A world created after this object does not get the path from here.
  if (Engine::World::CurrentOrNull()) Engine::Application::SetPersistentDataPath(data_);
}

TempDataDir::~TempDataDir() {
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::error_code error;
  fs::remove_all(root_, error);
}

bool TempDataDir::Exists(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link still counts as existing.
  return fs::exists(fs::symlink_status(path, error));
}

// A file that cannot be opened reads as an empty string, the same as an empty file; Exists tells
// the two apart.
std::string TempDataDir::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void TempDataDir::Write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  // Truncation makes the bytes the whole content, whatever the file held before.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace Testing
