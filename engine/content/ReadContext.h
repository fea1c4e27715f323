#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentProblem.h"
#include "engine/core/Asset.h"

namespace Engine {

class SceneObject;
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
// far, and the references still to resolve once the whole file (and every other file) is
// built. Reading never throws on bad data: it records a problem and goes on.
class ReadContext {
 public:
  using Fixup = std::function<void(const ReferenceResolver&, ReadContext&)>;

  ReadContext(std::string file, ContentProblems& problems)
      : file_(std::move(file)), problems_(&problems) {}

  void Error(const std::string& message) const;
  void ErrorAt(const std::string& path, const std::string& message) const;
  const std::string& File() const { return file_; }
  const std::string& Path() const { return path_; }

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

  // Remembers a reference to resolve later, together with the path it was read at.
  void Defer(Fixup fixup);
  // Runs the deferred fixups, each at the path it was recorded at.
  void ResolveAll(const ReferenceResolver& resolver);

 private:
  struct Pending {
    std::string path;
    Fixup fixup;
  };
  std::string file_;
  std::string path_;
  ContentProblems* problems_;
  std::vector<Pending> pending_;
};

// "an integer", "a string", ... and the JSON itself, for "expected X, got Y" messages.
std::string Describe(const nlohmann::json& value);

}  // namespace Engine
