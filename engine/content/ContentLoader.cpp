/*
 * Turns parsed content files into live assets, templates and scene prototypes of a world, in
 * passes, because files may refer to each other in any order. LoadFolder first makes all assets
 * and templates, then reads the asset fields, builds the scenes and resolves the references of the
 * trees, and only then looks for instantiation cycles, reads named files, checks fields and
 * enables the assets. Each file keeps one ReadContext through these passes, so a late problem is
 * still reported under its file. LoadTree and LoadAsset take a single item through the same steps
 * and undo it when it added a problem.
 */
#include "engine/content/ContentLoader.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Fields.h"
#include "engine/content/InstantiationGraph.h"
#include "engine/content/StringFiles.h"
#include "engine/content/TreeReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

// An asset made from its file; its fields are read once every asset and template exists.
struct PendingAsset {
  Asset* asset;
  const TypeInfo* type;
  // Points into the parsed file, which must outlive this entry.
  const nlohmann::json* json;
  // Held by pointer so that the context keeps its address when the entry is moved or the vector
  // grows.
  std::unique_ptr<ReadContext> context;
};

// Adding to the world is the last step, so a nullptr return means that the world holds nothing of
// this asset. The fields are still unread on return; `type` is handed back for ReadAssetFields.
Asset* MakeAsset(World& world, const nlohmann::json& json, const std::string& stem,
                 ReadContext& context, const TypeInfo*& type) {
  if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
    context.Error("expected an asset {\"type\": \"Class\", ...}, got " + Describe(json));
    return nullptr;
  }
  const std::string typeName = json["type"].get<std::string>();
  type = TypeRegistry::Instance().Find(typeName);
  // The kind check is what makes the static_cast to Asset below valid.
  if (!type || type->GetKind() != TypeInfo::Kind::Asset || !type->CanCreate()) {
    ReadContext::Scope scope(context, "type");
    context.Error("unknown asset class \"" + typeName + "\"");
    return nullptr;
  }
  // Without a "name" key the asset is called after its file: "assets/ui/red.json" becomes "red".
  // The subfolder is not part of the name, so equal stems in two subfolders clash.
  std::string name = stem;
  if (json.contains("name")) {
    ReadContext::Scope scope(context, "name");
    if (!json["name"].is_string()) {
      context.Error("expected a string, got " + Describe(json["name"]));
      return nullptr;
    }
    name = json["name"].get<std::string>();
  }
  if (world.FindAsset(name)) {
    context.Error("duplicate asset name \"" + name + "\"");
    return nullptr;
  }
  std::unique_ptr<Object> made = type->Create();
  auto* asset = static_cast<Asset*>(made.release());
  asset->SetName(name);
  return &world.AddAsset(std::unique_ptr<Asset>(asset));
}

// Needs all templates and assets the fields may refer to, since references are resolved right
// here. MakeAsset has already used "type" and "name", so they are passed as keys that are not
// fields.
void ReadAssetFields(PendingAsset& pending, World& world) {
  Fields::ReadObject(*pending.type, *pending.asset, *pending.json, *pending.context,
                     {"type", "name"});
  pending.context->ResolveAll(FileResolver(world, {}));
}

// Assets read the files they name (pictures, sounds) when enabled; a file they cannot use is
// thrown as std::runtime_error and becomes a problem of the asset's content file.
}  // namespace

ContentProblems ContentLoader::LoadFolder(World& world, const fs::path& folder) {
  ContentProblems problems;
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    problems.push_back(ContentProblem{folder.string(), "", "content folder not found"});
    return problems;
  }
  // These vectors stay alive and unchanged to the end of the function, because the pending assets
  // point into their JSON.
  const std::vector<ContentFiles::File> assetFiles =
      ContentFiles::Read(folder, "assets", true, problems);
  const std::vector<ContentFiles::File> templateFiles =
      ContentFiles::Read(folder, "templates", true, problems);
  const std::vector<ContentFiles::File> sceneFiles =
      ContentFiles::Read(folder, "scenes", false, problems);
  StringFiles::Load(folder, problems);

  // What instantiation can follow from each template and asset, checked once all is resolved.
  InstantiationGraph instantiation;
  std::vector<PendingAsset> assets;
  for (const ContentFiles::File& file : assetFiles) {
    auto context = std::make_unique<ReadContext>(file.name, problems);
    const TypeInfo* type = nullptr;
    if (Asset* asset = MakeAsset(world, file.json, file.stem, *context, type)) {
      instantiation.AddAsset(*asset, *context);
      assets.push_back(PendingAsset{asset, type, &file.json, std::move(context)});
    }
  }

  // Every template exists before any reference is resolved, so templates may name each other.
  struct PendingTree {
    std::vector<Ref<SceneObject>> roots;
    std::unique_ptr<ReadContext> context;
  };
  std::vector<PendingTree> trees;
  for (const ContentFiles::File& file : templateFiles) {
    auto context = std::make_unique<ReadContext>(file.name, problems);
    SceneObject* root =
        TreeReader::Read(world, WorldInternals::TemplateStore(world), file.json, *context);
    if (!root) continue;
    if (world.Service<ContentStore>().FindTemplate(root->Name())) {
      ReadContext::Scope scope(*context, "name");
      context->Error("duplicate template name \"" + root->Name() + "\"");
    }
    // A duplicate is stored all the same and replaces the earlier one, so its own references still
    // get checked. The reported problem keeps every asset from being enabled at the end.
    world.Service<ContentStore>().AddTemplate(root->Name(), *root);
    instantiation.AddTemplate(*root, *context);
    trees.push_back(PendingTree{{Ref<SceneObject>(root)}, std::move(context)});
  }
  for (PendingAsset& asset : assets)
    ReadAssetFields(asset, world);

  for (const ContentFiles::File& file : sceneFiles) {
    auto context = std::make_unique<ReadContext>(file.name, problems);
    if (!file.json.is_object() || !file.json.contains("objects") ||
        !file.json["objects"].is_array()) {
      context->Error("expected a scene {\"objects\": [...]}, got " + Describe(file.json));
      continue;
    }
    // The stem names the scene, so "scenes/cave.json" is found as "cave". Subfolders are not
    // searched for scenes, so two files cannot share a stem.
    Scene& prototype = WorldInternals::CreateStagingScene(world, file.stem);
    world.Service<ContentStore>().AddScene(file.stem, prototype);
    PendingTree tree{{}, std::move(context)};
    // This scope ends after `tree` has been moved into `trees`; that works because the context is
    // on the heap and does not move with it.
    ReadContext::Scope scope(*tree.context, "objects");
    const nlohmann::json& objects = file.json["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
      ReadContext::Scope index(*tree.context, std::to_string(i));
      // An object that fails is left out and the next ones are still read. A problem in the third
      // object is reported below "/objects/2".
      if (SceneObject* root = TreeReader::Read(world, prototype, objects[i], *tree.context)) {
        tree.roots.emplace_back(root);
      }
    }
    trees.push_back(std::move(tree));
  }
  for (PendingTree& tree : trees)
    tree.context->ResolveAll(FileResolver(world, tree.roots));
  instantiation.ReportCycles();

  // Textures and sounds read their files relative to this folder.
  world.Service<ContentStore>().SetFolder(folder);
  // Separate loops, so every asset has read its files before the first one is checked.
  for (PendingAsset& asset : assets)
    asset.asset->ReadNamedFiles(*asset.context);
  for (const PendingAsset& asset : assets)
    asset.asset->CheckFields(*asset.context);
  // One problem in any file, even a scene, leaves all assets disabled.
  if (problems.empty()) {
    for (PendingAsset& asset : assets)
      asset.asset->OnEnable();
  }
  return problems;
}

SceneObject* ContentLoader::LoadTree(World& world, const nlohmann::json& tree,
                                     const std::string& file, ContentProblems& problems) {
  // The caller's list may already hold problems, so success means that it did not grow, not that
  // it is empty.
  const size_t before = problems.size();
  ReadContext context(file, problems);
  // Built in the workshop scene, so the active scene receives the tree only once it has loaded
  // without problems.
  SceneObject* root = TreeReader::Read(world, WorldInternals::Workshop(world), tree, context);
  if (!root) return nullptr;
  const Ref<SceneObject> kept(root);
  context.ResolveAll(FileResolver(world, {kept}));
  if (problems.size() != before) {
    Object::DestroyNow(*root);
    return nullptr;
  }
  WorldInternals::MoveToScene(world, *root, world.ActiveScene());
  return kept.Get();
}

Asset* ContentLoader::LoadAsset(World& world, const nlohmann::json& json, const std::string& file,
                                ContentProblems& problems) {
  const size_t before = problems.size();
  PendingAsset pending{nullptr, nullptr, &json, std::make_unique<ReadContext>(file, problems)};
  // `file` also serves as the stem, so it becomes the asset's name when the JSON gives none.
  pending.asset = MakeAsset(world, json, file, *pending.context, pending.type);
  if (!pending.asset) return nullptr;
  ReadAssetFields(pending, world);
  pending.asset->ReadNamedFiles(*pending.context);
  pending.asset->CheckFields(*pending.context);
  if (problems.size() != before) {
    // Relies on this asset still being the last one added to the world.
    world.WithdrawLastAsset(*pending.asset);
    return nullptr;
  }
  pending.asset->OnEnable();
  return pending.asset;
}

}  // namespace Engine
