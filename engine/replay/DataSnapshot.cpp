/*
 * Take reads the files directly inside a folder into a JSON object, and Restore writes such an
 * object back out. Take silently skips what it cannot use, while Restore throws at the first bad
 * entry, leaving the files written before it in place.
 */
#include "engine/replay/DataSnapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

bool PlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// With its default settings dump() throws a type_error on invalid UTF-8, so this tests exactly
// what saving the snapshot as JSON will need.
bool IsText(const std::string& bytes) {
  try {
    (void)nlohmann::json(bytes).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

nlohmann::json DataSnapshot::Take(const std::string& folder) {
  nlohmann::json snapshot = nlohmann::json::object();
  std::error_code error;
  // With an error code passed in, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code unreadable;
    const bool regular = entry.is_regular_file(unreadable);
    if (!regular || entry.file_size(unreadable) > kMaxFileSize || unreadable) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes`, not on `in`, so it is still kept, as "".
    bytes << in.rdbuf();
    if (in && IsText(bytes.str())) snapshot[entry.path().filename().string()] = bytes.str();
  }
  return snapshot;
}

void DataSnapshot::Restore(const nlohmann::json& snapshot, const std::string& folder) {
  for (const auto& [name, bytes] : snapshot.items()) {
    if (!PlainFileName(name)) throw std::runtime_error("\"" + name + "\" is no plain file name");
    if (!bytes.is_string()) throw std::runtime_error("\"" + name + "\" holds no text");
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
    out << bytes.get_ref<const std::string&>();
    if (!out) throw std::runtime_error("cannot write " + name + " into " + folder);
  }
}

}  // namespace Engine
