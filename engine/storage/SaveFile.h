#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ContentProblem.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/ReadContext.h"

namespace Engine {

// A keyed store of records in one JSON file inside Application::PersistentDataPath():
// {"key": record, ...}. Records are held in memory; only Sync() writes them, and it
// replaces the whole file in one step, so the file on storage is always a complete earlier
// or later state, never a half-written one.
//
// Bad data from storage is survived, never destroyed: a file that cannot be read (not JSON,
// cut short, not an object of records, bigger than kMaxFileSize, nested deeper than
// BoundedJson::kMaxDepth, a number out of range, a key twice in one object), or a record
// that does not fit the type it is loaded as, is logged as a warning, the file is moved aside
// beside itself (NAME.broken-1, NAME.broken-2, ...), and the defaults are used.
//
// Fields of a record that this build does not know (a newer build wrote them) are no fault:
// Load passes over them and Save carries them into the new record, so an older build never
// drops a newer one's progress. They are carried through nested objects, not through arrays,
// whose elements are rewritten whole.
//
// Opening a file removes the temporary files that a process killed while writing it left in
// the data folder (RemoveStaleTemporaries).
//
// Records are written and read through the type registry: T is a registered value type
// (RegisterClass) or a type FieldCodec knows directly (numbers, strings, vectors...).
// Main thread only.
class SaveFile {
 public:
  // Files bigger than this (in bytes) are not read, and Sync() does not write more.
  static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

  // Opens `fileName` inside the persistent data path and reads it; the folder is created
  // when missing. The name must be a plain file name: std::invalid_argument when it is
  // empty, absolute, holds a path separator or "..".
  explicit SaveFile(const std::string& fileName);

  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // The record under `key`, or `defaultValue` when there is none or it does not fit T (then
  // with a warning, the file moved aside and the record dropped from memory).
  template <class T>
  T Load(const std::string& key, const T& defaultValue);

  // Keeps `value` under `key` in memory, with the fields of the record there that T does
  // not know; storage is written by Sync().
  template <class T>
  void Save(const std::string& key, const T& value) {
    Store(key, FieldCodec<T>::Write(value));
  }

  bool HasKey(const std::string& key) const { return records_.contains(key); }

  // For a record that was read but makes no sense to its owner: drops it from memory and
  // moves the file aside, with a warning giving `reason`, as for a record that does not fit.
  void Reject(const std::string& key, const std::string& reason);

  // Writes every record to storage before returning. False (with an error logged, the file
  // on storage unchanged) when it cannot.
  bool Sync();

  // The file's full path.
  const std::string& Path() const { return path_; }

 private:
  void Store(const std::string& key, nlohmann::json written);
  void ReadFromStorage();
  // Moves the file on storage out of the way, so a later Sync() cannot overwrite it.
  void MoveAside(const std::string& reason);

  std::string folder_;
  std::string path_;
  nlohmann::json records_ = nlohmann::json::object();
  // Set when an unreadable file could not be moved aside: writing would destroy it.
  bool keepOffStorage_ = false;
};

template <class T>
T SaveFile::Load(const std::string& key, const T& defaultValue) {
  const auto found = records_.find(key);
  if (found == records_.end()) return defaultValue;
  // Read over a copy of the default: fields the record leaves out keep their default, and a
  // record that fails half-way leaves nothing behind.
  T value = defaultValue;
  ContentProblems problems;
  ReadContext context(path_, problems);
  context.PassOverUnknownFields();
  {
    ReadContext::Scope scope(context, key);
    FieldCodec<T>::Read(value, *found, context);
  }
  if (problems.empty()) return value;
  Reject(key, problems.front().path + ": " + problems.front().message);
  return defaultValue;
}

}  // namespace Engine
