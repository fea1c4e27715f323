#include "engine/storage/SaveFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/content/BoundedJson.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileReplace.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Save names come from code, but a name that could reach outside the data folder is refused
// outright rather than trusted.
void CheckFileName(const std::string& fileName) {
  const bool bad = fileName.empty() || fileName == "." ||
                   fileName.find("..") != std::string::npos ||
                   fileName.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
  if (bad) {
    throw std::invalid_argument("SaveFile: \"" + fileName +
                                "\" is not a plain file name inside the data folder");
  }
}

// Reads the whole file into `text`; false with `reason` set when it cannot or is too big.
bool ReadText(const std::string& path, std::string& text, std::string& reason) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) {
    reason = "cannot read its size: " + error.message();
    return false;
  }
  if (size > SaveFile::kMaxFileSize) {
    reason = "it is " + std::to_string(size) + " bytes, more than " +
             std::to_string(SaveFile::kMaxFileSize);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  if (!in) {
    reason = "cannot read it";
    return false;
  }
  text = contents.str();
  return true;
}

// Gives `written` the keys of `old` it lacks, at every depth where both hold an object. Both
// nest no deeper than the bounded reader allows or the C++ types go, so recursion is bounded.
void CarryUnknownFields(const nlohmann::json& old, nlohmann::json& written) {
  if (!old.is_object() || !written.is_object()) return;
  for (auto it = old.begin(); it != old.end(); ++it) {
    const auto found = written.find(it.key());
    if (found == written.end()) {
      written[it.key()] = it.value();
    } else {
      CarryUnknownFields(it.value(), *found);
    }
  }
}

}  // namespace

SaveFile::SaveFile(const std::string& fileName) {
  CheckFileName(fileName);
  folder_ = Application::PersistentDataPath();
  path_ = (fs::path(folder_) / fileName).string();
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) Log::Warning("SaveFile: cannot create the folder " + folder_ + ": " + error.message());
  RemoveStaleTemporaries(path_);
  ReadFromStorage();
}

void SaveFile::Store(const std::string& key, nlohmann::json written) {
  const auto old = records_.find(key);
  if (old != records_.end()) CarryUnknownFields(*old, written);
  records_[key] = std::move(written);
}

void SaveFile::ReadFromStorage() {
  std::error_code error;
  const fs::file_status status = fs::status(path_, error);
  if (status.type() == fs::file_type::not_found) return;  // first start
  if (error) {
    // Neither there nor absent as far as we can tell: leave whatever it is alone.
    keepOffStorage_ = true;
    Log::Warning("SaveFile: cannot look at " + path_ + " (" + error.message() +
                 "); starting from defaults and not writing it");
    return;
  }
  if (status.type() != fs::file_type::regular) return MoveAside("it is not a regular file");
  std::string text;
  std::string reason;
  if (!ReadText(path_, text, reason)) return MoveAside(reason);
  nlohmann::json json;
  BoundedJson::Refusal refusal;
  if (!BoundedJson::Parse(text, json, refusal)) return MoveAside(refusal.ToString());
  if (!json.is_object()) return MoveAside("expected an object of records, got " + Describe(json));
  records_ = std::move(json);
}

void SaveFile::MoveAside(const std::string& reason) {
  std::error_code error;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path_ + ".broken-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(aside, error))) break;
  }
  fs::rename(path_, aside, error);
  if (error) {
    keepOffStorage_ = true;
    Log::Warning("SaveFile: cannot read " + path_ + " (" + reason + ") nor move it aside (" +
                 error.message() + "); starting from defaults and not writing it");
    return;
  }
  Log::Warning("SaveFile: cannot read " + path_ + " (" + reason + "); kept it as " + aside +
               " and started from defaults");
}

void SaveFile::Reject(const std::string& key, const std::string& reason) {
  records_.erase(key);
  std::error_code error;
  // Already moved aside for an earlier bad record: the record is in that copy.
  if (!fs::exists(fs::symlink_status(path_, error))) {
    Log::Warning("SaveFile: record \"" + key + "\" cannot be used (" + reason +
                 "); using the default");
    return;
  }
  MoveAside("record \"" + key + "\": " + reason);
}

bool SaveFile::Sync() {
  if (keepOffStorage_) {
    Log::Error("SaveFile: not writing " + path_ +
               ": an unreadable file there could not be moved aside");
    return false;
  }
  std::string text;
  if (!BoundedJson::Write(records_, kMaxFileSize, text)) {
    Log::Error("SaveFile: not writing " + path_ + ": it would be more than " +
               std::to_string(kMaxFileSize) + " bytes and could not be read back");
    return false;
  }
  std::error_code folderError;
  fs::create_directories(folder_, folderError);
  std::string error;
  if (!ReplaceFile(path_, text, error)) {
    Log::Error("SaveFile: " + error);
    return false;
  }
  return true;
}

}  // namespace Engine
