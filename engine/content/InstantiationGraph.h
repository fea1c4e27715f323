#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Asset;
class Object;
class ReadContext;
class SceneObject;
class TypeInfo;

// The check that instantiating the content cannot go on for ever: a template whose instance
// makes, at once or later, another instance of itself multiplies without end. The templates
// and assets of the content are the nodes; instantiation follows
// - from a template, every template its fields name, and every asset that instantiates what
//   it names (TypeInfo::InstantiatesWhatItNames) named by its fields or reached by one of its
//   components without a field (TypeInfo::InstantiatesWhatAssetsName);
// - from such an asset, the templates it names and the assets of that kind it names.
// Other assets instantiate nothing and end the walk.
class InstantiationGraph {
 public:
  // A template's root or an asset, with the context its file was read and resolved in: what
  // its references named, and where a problem with it goes.
  void AddTemplate(SceneObject& root, ReadContext& context);
  void AddAsset(Asset& asset, ReadContext& context);

  // Reports each cycle to the context of the file it was first reached from, naming the
  // files of the cycle in the order instantiation follows them.
  void ReportCycles() const;

 private:
  struct Node {
    Ref<Object> object;
    ReadContext* context;
    const TypeInfo* type;  // the asset's class; nullptr for a template
  };
  std::vector<std::vector<size_t>> Edges() const;
  void AddEdgesOfTemplate(const Node& node, std::vector<size_t>& edges) const;
  // An edge to `named` when instantiation follows it there.
  void AddEdgeTo(const Object& named, std::vector<size_t>& edges) const;
  void ReportCycle(const std::vector<size_t>& path, size_t from) const;

  std::vector<Node> nodes_;
  std::unordered_map<const Object*, size_t> index_;
};

}  // namespace Engine
