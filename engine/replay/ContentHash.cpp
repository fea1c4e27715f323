/*
 * Feeds every file below a folder through one running Fnv64 and returns its hex form. FilesBelow
 * fixes the order, then AddFile adds the name's length, the name, the size and the bytes of each
 * file. Filesystem errors leave as a plain std::runtime_error with the same message.
 */
#include "engine/replay/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/replay/Fnv64.h"

namespace Engine {

namespace {

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no specified order, so the hash would vary between machines without
  // this sort.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });
  return files;
}

void AddFile(Fnv64& hash, const std::filesystem::path& folder,
             const std::filesystem::path& relative) {
  const std::string name = relative.generic_string();
  // The name's length first, so that no path and bytes run into the next file's.
  hash.AddNumber(name.size());
  hash.Add(name);
  std::ifstream in(folder / relative, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + (folder / relative).string());
  hash.AddNumber(std::filesystem::file_size(folder / relative));
  char buffer[1 << 14];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last read usually comes up short, and gcount tells how much of the buffer is fresh:
    // 20000 bytes arrive as 16384 and then 3616.
    hash.Add(std::string_view(buffer, static_cast<size_t>(in.gcount())));
  }
}

}  // namespace

std::string ContentHash::Of(const std::string& folder) {
  try {
    Fnv64 hash;
    for (const std::filesystem::path& file : FilesBelow(folder))
      AddFile(hash, folder, file);
    return hash.Hex();
  } catch (const std::filesystem::filesystem_error& error) {
    throw std::runtime_error(error.what());
  }
}

}  // namespace Engine
