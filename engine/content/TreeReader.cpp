/*
 * Builds scene objects from parsed content JSON and looks up by path the objects so made. Read
 * works depth first: it creates an object, sets its pose, adds its components, then calls itself
 * for each child with the new transform as parent. Problems go to the shared ReadContext, whose
 * nested scopes follow the keys and indexes being read, and reading goes on with the next key or
 * entry, so one pass can report several.
 */
#include "engine/content/TreeReader.h"

#include "engine/content/ContentStore.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

namespace {
const std::vector<std::string> kTreeKeys = {"name",     "layer", "active",     "position",
                                            "rotation", "scale", "components", "children"};
}

// Returns null only when the tree is not a JSON object, before anything is created. Other reported
// problems still give an object, so a non-null result does not mean the content was good.
SceneObject* TreeReader::Read(World& world, Scene& scene, const nlohmann::json& tree,
                              ReadContext& context, Transform* parent) {
  if (!tree.is_object()) {
    context.Error("expected an object tree, got " + Describe(tree));
    return nullptr;
  }
  std::string name = "Object";
  if (tree.contains("name")) {
    ReadContext::Scope scope(context, "name");
    FieldCodec<std::string>::Read(name, tree["name"], context);
  }
  SceneObject& object = WorldInternals::CreateSceneObjectIn(world, scene, name, parent);
  for (auto it = tree.begin(); it != tree.end(); ++it) {
    if (std::find(kTreeKeys.begin(), kTreeKeys.end(), it.key()) == kTreeKeys.end()) {
      ReadContext::Scope scope(context, it.key());
      context.Error("unknown key \"" + it.key() + "\" of an object");
    }
  }
  ReadPose(object, tree, context);
  if (tree.contains("components")) {
    ReadContext::Scope scope(context, "components");
    ReadComponents(object, tree["components"], context);
  }
  if (tree.contains("children")) {
    ReadContext::Scope scope(context, "children");
    const nlohmann::json& children = tree["children"];
    if (!children.is_array()) {
      context.Error("expected an array of objects, got " + Describe(children));
    } else {
      for (size_t i = 0; i < children.size(); ++i) {
        ReadContext::Scope index(context, std::to_string(i));
        // A child that is not an object yields null, which is ignored here: its error is already
        // in the context, and the siblings after it are still read.
        Read(world, scene, children[i], context, &object.GetTransform());
      }
    }
  }
  object.AddRequiredComponents();
  return &object;
}

void TreeReader::ReadPose(SceneObject& object, const nlohmann::json& tree, ReadContext& context) {
  Transform& transform = object.GetTransform();
  if (tree.contains("layer")) {
    ReadContext::Scope scope(context, "layer");
    int layer = 0;
    FieldCodec<int>::Read(layer, tree["layer"], context);
    // 31 passes and 32 is reported; a rejected layer leaves the object on the one it had.
    if (layer < 0 || layer > 31) {
      context.Error("layer must be 0..31, got " + std::to_string(layer));
    } else {
      object.SetLayer(layer);
    }
  }
  if (tree.contains("active")) {
    ReadContext::Scope scope(context, "active");
    bool active = true;
    FieldCodec<bool>::Read(active, tree["active"], context);
    object.SetActive(active);
  }
  // Starting from the current pose lets an absent key keep its value: a tree with only "position"
  // writes back the rotation and scale taken here.
  Vector3 position = transform.LocalPosition(), scale = transform.LocalScale();
  Quaternion rotation = transform.LocalRotation();
  if (tree.contains("position")) {
    ReadContext::Scope scope(context, "position");
    FieldCodec<Vector3>::Read(position, tree["position"], context);
  }
  if (tree.contains("rotation")) {
    ReadContext::Scope scope(context, "rotation");
    FieldCodec<Quaternion>::Read(rotation, tree["rotation"], context);
  }
  if (tree.contains("scale")) {
    ReadContext::Scope scope(context, "scale");
    FieldCodec<Vector3>::Read(scale, tree["scale"], context);
  }
  transform.SetLocalPositionAndRotation(position, rotation);
  transform.SetLocalScale(scale);
}

void TreeReader::ReadComponents(SceneObject& object, const nlohmann::json& components,
                                ReadContext& context) {
  if (!components.is_array()) {
    context.Error("expected an array of components, got " + Describe(components));
    return;
  }
  for (size_t i = 0; i < components.size(); ++i) {
    ReadContext::Scope scope(context, std::to_string(i));
    const nlohmann::json& entry = components[i];
    // The order of the tests matters: indexing a const JSON object by a missing key is undefined,
    // so contains has to come before entry["type"].
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      context.Error("expected a component {\"type\": \"Class\", ...}, got " + Describe(entry));
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // The kind test is what makes the unchecked static_cast below valid, and CanCreate rules out a
    // class for which Create would return null.
    if (!type || type->GetKind() != TypeInfo::Kind::Component || !type->CanCreate()) {
      ReadContext::Scope at(context, "type");
      context.Error("unknown component class \"" + typeName + "\"");
      continue;
    }
    std::unique_ptr<Object> made = type->Create();
    auto* component = static_cast<Component*>(made.release());
    object.AddComponentAsListed(std::unique_ptr<Component>(component));
    Fields::ReadObject(*type, *component, entry, context, {"type"});
  }
}

FileResolver::FileResolver(World& world, std::vector<Ref<SceneObject>> roots)
    : world_(world), roots_(std::move(roots)) {}

// "Shop/Shelf/Flask" splits at its first slash into "Shop" and "Shelf/Flask". Roots may share a
// name: when the rest is not found under one, the search goes on to the next. A root destroyed
// since then gives a null Get and is skipped.
SceneObject* FileResolver::FindObject(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (const Ref<SceneObject>& root : roots_) {
    SceneObject* object = root.Get();
    if (object && object->Name() == first) {
      Transform* found = object->GetTransform().Find(rest);
      if (found) return &found->GetSceneObject();
    }
  }
  // In a file whose one root is "Shop", the path "Door" matches no root name above and is looked
  // up here below the root. With two roots it gives null.
  if (roots_.size() == 1 && roots_.front()) {
    Transform* found = roots_.front()->GetTransform().Find(path);
    if (found) return &found->GetSceneObject();
  }
  return nullptr;
}

SceneObject* FileResolver::FindTemplate(std::string_view name) const {
  return world_.Service<ContentStore>().FindTemplate(std::string(name));
}

Asset* FileResolver::FindAsset(std::string_view name) const {
  return world_.FindAsset(std::string(name));
}

}  // namespace Engine
