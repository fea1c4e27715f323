#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentProblem.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {

struct FieldInfo;
class SceneObject;
class TypeInfo;
class World;

// How references in a file find what they name once everything is built.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // The object at a '/'-separated path from the top of the file being read, or nullptr.
  virtual SceneObject* FindObject(std::string_view path) const = 0;
  virtual SceneObject* FindTemplate(std::string_view name) const = 0;
  virtual Asset* FindAsset(std::string_view name) const = 0;
};

// The state of reading one content file: where in the JSON we are, the problems found so
// far, and the fields whose references are still to resolve once the whole file (and every
// other file) is built. Reading never throws on bad data: it records a problem and goes on.
class ReadContext {
 public:
  ReadContext(std::string file, ContentProblems& problems)
      : file_(std::move(file)), problems_(&problems) {}

  void Error(const std::string& message) const;
  void ErrorAt(const std::string& path, const std::string& message) const;
  const std::string& File() const { return file_; }
  const std::string& Path() const { return path_; }

  // Fields a value type does not know are passed over instead of reported: a save written
  // by a newer build holds fields this one has not heard of, and they are no fault.
  void PassOverUnknownFields() { passOverUnknownFields_ = true; }
  bool PassesOverUnknownFields() const { return passOverUnknownFields_; }

  // Reads below a key or index; the path is restored when the scope ends.
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view segment);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    size_t length_;
  };

  // A codec calls this when the value it read names something to resolve later.
  void MarkUnresolved() { unresolved_ = true; }
  // Whether anything was marked since the last call.
  bool TakeUnresolved() { return std::exchange(unresolved_, false); }

  // Remembers a field of an object to resolve later, with its JSON and the path it was read
  // at. The object is held by Ref and the field reached through its description, so a
  // destroyed owner is skipped and no address into an object or a local is kept.
  void Defer(Object& owner, const TypeInfo& type, const FieldInfo& field,
             const nlohmann::json& value);
  // Resolves the deferred fields, each at the path it was read at.
  void ResolveAll(const ReferenceResolver& resolver);

  // The templates (their roots) and assets that references of the file named, in the order
  // they were resolved, for the check that instantiating the content cannot recur.
  void NoteNamed(Object& named) { named_.emplace_back(named); }
  const std::vector<Ref<Object>>& Named() const { return named_; }

 private:
  struct Pending {
    std::string path;
    Ref<Object> owner;
    const TypeInfo* type;
    const FieldInfo* field;
    nlohmann::json value;
  };
  std::string file_;
  std::string path_;
  ContentProblems* problems_;
  std::vector<Pending> pending_;
  std::vector<Ref<Object>> named_;
  bool unresolved_ = false;
  bool passOverUnknownFields_ = false;
};

// "an integer", "a string", ... and the JSON itself, for "expected X, got Y" messages.
std::string Describe(const nlohmann::json& value);

}  // namespace Engine
