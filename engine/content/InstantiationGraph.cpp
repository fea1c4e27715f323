/*
 * Builds a directed graph of templates and assets and searches it depth first for cycles, which
 * would make instantiation endless. Nodes are added first and are known afterwards by their
 * position in nodes_. ReportCycles then derives the edges from what each node's context noted
 * while references were resolved, so it has to run after resolving.
 */
#include "engine/content/InstantiationGraph.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "engine/content/ReadContext.h"
#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {

const TypeInfo* TypeOf(const Object& object) {
  return TypeRegistry::Instance().Find(std::type_index(typeid(object)));
}

}  // namespace

void InstantiationGraph::AddTemplate(SceneObject& root, ReadContext& context) {
  // The size is taken before the push, so it equals the position the new node is about to get. The
  // context is kept by pointer and must still exist when ReportCycles runs.
  index_.emplace(&root, nodes_.size());
  nodes_.push_back(Node{Ref<Object>(root), &context, nullptr});
}

void InstantiationGraph::AddAsset(Asset& asset, ReadContext& context) {
  index_.emplace(&asset, nodes_.size());
  nodes_.push_back(Node{Ref<Object>(asset), &context, TypeOf(asset)});
}

void InstantiationGraph::AddEdgeTo(const Object& named, std::vector<size_t>& edges) const {
  const auto found = index_.find(&named);
  if (found == index_.end()) return;
  const Node& target = nodes_[found->second];
  if (!target.type || target.type->InstantiatesWhatItNames()) edges.push_back(found->second);
}

void InstantiationGraph::AddEdgesOfTemplate(const Node& node, std::vector<size_t>& edges) const {
  auto* root = static_cast<SceneObject*>(node.object.Get());
  for (SceneObject* object : root->Hierarchy()) {
    for (const auto& component : object->Components()) {
      const TypeInfo* type = TypeOf(*component);
      if (!type) continue;
      for (const std::type_index& through : type->InstantiatesWhatAssetsName()) {
        const TypeInfo* assetType = TypeRegistry::Instance().Find(through);
        // Without a field to say which asset is meant, every node that IsA this class gets an
        // edge. An asset also named by a field is then listed twice, which the search tolerates.
        for (size_t i = 0; i < nodes_.size(); ++i) {
          if (assetType && nodes_[i].type && nodes_[i].type->IsA(*assetType)) edges.push_back(i);
        }
      }
    }
  }
}

std::vector<std::vector<size_t>> InstantiationGraph::Edges() const {
  std::vector<std::vector<size_t>> edges(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    // A node whose object is gone keeps an empty row, so row numbers still match node positions.
    if (!node.object) continue;
    if (node.type && !node.type->InstantiatesWhatItNames()) continue;
    for (const Ref<Object>& named : node.context->Named()) {
      if (named) AddEdgeTo(*named, edges[i]);
    }
    if (!node.type) AddEdgesOfTemplate(node, edges[i]);
  }
  return edges;
}

void InstantiationGraph::ReportCycles() const {
  const std::vector<std::vector<size_t>> edges = Edges();
  enum class Mark { New, OnPath, Done };
  std::vector<Mark> marks(nodes_.size(), Mark::New);
  // One problem for each file a cycle starts from, however many of its references close one.
  std::vector<bool> reported(nodes_.size(), false);
  // Depth first without recursion: the path of nodes, and for each the next edge to take.
  std::vector<size_t> path;
  std::vector<size_t> next;
  for (size_t start = 0; start < nodes_.size(); ++start) {
    if (marks[start] != Mark::New) continue;
    path.assign(1, start);
    next.assign(1, 0);
    marks[start] = Mark::OnPath;
    while (!path.empty()) {
      const size_t at = path.back();
      if (next.back() == edges[at].size()) {
        marks[at] = Mark::Done;
        path.pop_back();
        next.pop_back();
        continue;
      }
      // The counter moves on before the descent, so coming back resumes at the following edge.
      const size_t to = edges[at][next.back()++];
      // An edge to a node still on the path closes a cycle: with edges 0 -> 1 -> 2 -> 1, the path
      // is 0, 1, 2 when node 1 comes up again. Done nodes are passed over, as their edges have all
      // been followed.
      if (marks[to] == Mark::OnPath && !reported[to]) {
        reported[to] = true;
        ReportCycle(path, to);
      } else if (marks[to] == Mark::New) {
        marks[to] = Mark::OnPath;
        path.push_back(to);
        next.push_back(0);
      }
    }
  }
}

void InstantiationGraph::ReportCycle(const std::vector<size_t>& path, size_t from) const {
  // `from` must be on the path. Nodes ahead of it only led to the cycle and are dropped: path 0,
  // 1, 2 with `from` 1 lists the files of 1, 2 and 1.
  const auto first = std::find(path.begin(), path.end(), from);
  std::string files;
  for (auto it = first; it != path.end(); ++it)
    files += nodes_[*it].context->File() + " -> ";
  files += nodes_[from].context->File();
  nodes_[from].context->ErrorAt("/", "instantiating it never ends: " + files);
}

}  // namespace Engine
