#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ContentProblem.h"

namespace Engine {

class Asset;
class SceneObject;
class World;

// Loads a content folder into a world: every data asset (assets/**.json), every object
// template (templates/**.json) and every scene (scenes/*.json, kept as prototypes that
// Scenes loads by name). Every problem in every file is reported, none stops the others;
// a world whose content had problems must not be run.
class ContentLoader {
 public:
  static ContentProblems LoadFolder(World& world, const std::filesystem::path& folder);

  // One object tree built into the world's active scene, woken once every reference is
  // resolved. Problems are reported as for a file of that name; nullptr when there were any.
  static SceneObject* LoadTree(World& world, const nlohmann::json& tree, const std::string& file,
                               ContentProblems& problems);
  // One data asset added to the world and enabled; nullptr on problems, and then the world
  // keeps nothing of it.
  static Asset* LoadAsset(World& world, const nlohmann::json& asset, const std::string& file,
                          ContentProblems& problems);
};

}  // namespace Engine
