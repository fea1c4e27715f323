#include "engine/content/ContentFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/content/BoundedJson.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

std::string NameIn(const fs::path& folder, const fs::path& path) {
  return path.lexically_relative(folder).generic_string();
}

}  // namespace

std::vector<ContentFiles::File> ContentFiles::Read(const fs::path& folder, const std::string& sub,
                                                   bool recursive, ContentProblems& problems) {
  const fs::path dir = folder / sub;
  std::error_code error;
  const fs::file_type type = fs::status(dir, error).type();
  if (type != fs::file_type::directory) {
    // A part that is missing holds nothing; one that cannot be looked at is a problem.
    if (error && type != fs::file_type::not_found) {
      problems.push_back(ContentProblem{sub + "/", "", "cannot look at it: " + error.message()});
    }
    return {};
  }
  std::vector<fs::path> paths = List(folder, dir, recursive, problems);
  std::sort(paths.begin(), paths.end());
  std::vector<File> files;
  for (const fs::path& path : paths) {
    File file{NameIn(folder, path), path.stem().string(), {}};
    BoundedJson::Refusal refusal;
    if (!Parse(path, file.json, refusal)) {
      problems.push_back(ContentProblem{file.name, refusal.where, refusal.why});
      continue;
    }
    files.push_back(std::move(file));
  }
  return files;
}

// Walks the folders with a list of its own rather than by recursion or the library's
// recursive iterator, so that every error is reported where it happens and the walk goes on.
std::vector<fs::path> ContentFiles::List(const fs::path& folder, const fs::path& dir,
                                         bool recursive, ContentProblems& problems) {
  std::vector<fs::path> found;
  std::vector<fs::path> toList{dir};
  while (!toList.empty()) {
    const fs::path current = std::move(toList.back());
    toList.pop_back();
    std::error_code error;
    fs::directory_iterator it(current, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
      const fs::path& path = it->path();
      std::error_code linkError;
      const bool link = it->is_symlink(linkError);
      std::error_code statusError;
      const fs::file_type type = it->status(statusError).type();
      const bool json = path.extension() == ".json";
      if (statusError && (json || link)) {
        // A link that goes round in a loop or nowhere may have been meant as a folder too.
        problems.push_back(ContentProblem{NameIn(folder, path), "",
                                          "cannot look at it: " + statusError.message()});
      } else if (json && type == fs::file_type::regular) {
        found.push_back(path);
      } else if (json) {
        problems.push_back(ContentProblem{NameIn(folder, path), "", "it is not a file"});
      } else if (recursive && type == fs::file_type::directory && !link) {
        toList.push_back(path);
      }
    }
    if (error) {
      problems.push_back(ContentProblem{NameIn(folder, current) + "/", "",
                                        "cannot list the folder: " + error.message()});
    }
  }
  return found;
}

bool ContentFiles::Parse(const fs::path& path, nlohmann::json& json,
                         BoundedJson::Refusal& refusal) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) {
    refusal.why = "cannot read it: " + error.message();
    return false;
  }
  if (size > kMaxFileSize) {
    refusal.why =
        "it is " + std::to_string(size) + " bytes, more than " + std::to_string(kMaxFileSize);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // Only the bytes measured are read, so a file that grows meanwhile cannot pass the limit.
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
    refusal.why = std::string("cannot read it: ") + std::strerror(errno);
    return false;
  }
  return BoundedJson::Parse(text, json, refusal, kMaxString);
}

}  // namespace Engine
