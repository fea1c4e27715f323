/*
 * Builds a world ready for its first frame, or returns null after any failed step. The
 * process-wide settings come first, then the caller's hook, the saved settings, the content, the
 * language and finally the first scene. Each stage uses what the ones before it set up, so their
 * order matters.
 */
#include "app/GameStartup.h"

#include <ostream>

#include "engine/audio/AudioService.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"
#include "engine/platform/PreferredLanguages.h"
#include "engine/render/RenderService.h"
#include "game/GameTypes.h"

#ifndef POTION_CONTENT_DIR
// The fallback is a relative path, so it depends on the working directory.
#define POTION_CONTENT_DIR "content"
#endif

std::unique_ptr<Engine::World> GameStartup::Start(const AppOptions& options, std::ostream& out,
                                                  std::ostream& err, const BeforeGame& beforeGame) {
  // The classes are the program's, not a world's: the first start registers them.
  static const bool registered = (RegisterGameTypes(), true);
  (void)registered;
  auto world = std::make_unique<Engine::World>();
  Engine::Application::SetIsEditor(options.editor);
  if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
  Engine::Random::InitState(options.seed);
  world->Service<Engine::RenderService>();
  const std::string folder = ContentFolder(options);
  // Returning null here, as at the later failures, also destroys the half-started world.
  if (beforeGame && !beforeGame(folder)) return nullptr;
  // Has to come before ChooseLanguage, which asks this service for the language chosen.
  world->Service<Engine::AudioService>().LoadSettings();
  if (!LoadContent(*world, folder, out, err)) return nullptr;
  ChooseLanguage(*world, options);
  if (!Engine::Scenes::Load(kFirstScene)) {
    err << "the content has no scene \"" << kFirstScene << "\"\n";
    return nullptr;
  }
  return world;
}

std::string GameStartup::ContentFolder(const AppOptions& options) {
  return options.contentDir.empty() ? POTION_CONTENT_DIR : options.contentDir;
}

void GameStartup::ChooseLanguage(Engine::World& world, const AppOptions& options) {
  // Only a warning: the candidates below are still tried in turn.
  if (!options.language.empty() && !Engine::Strings::Serves(options.language))
    Engine::Log::Warning("--lang " + options.language + ": the game has no texts in it");
  // Candidates in order of priority, with empty ones skipped in the loop. If nothing was chosen
  // and the device prefers "it" then "fr", a refusal of "it" moves on to "fr".
  std::vector<std::string> wanted = {options.language,
                                     world.Service<Engine::AudioService>().ChosenLanguage()};
  for (std::string& preferred : Engine::PreferredLanguages::Read())
    wanted.push_back(std::move(preferred));
  wanted.push_back(Engine::Culture::UsersLanguage());
  for (const std::string& language : wanted) {
    if (!language.empty() && Engine::Strings::UseLanguage(language)) return;
  }
  Engine::Strings::UseLanguage(Engine::Strings::kEnglish);
}

bool GameStartup::LoadContent(Engine::World& world, const std::string& folder, std::ostream& out,
                              std::ostream& err) {
  // Prints every problem found before refusing, so that one run shows them all; a single one is
  // enough to stop the start.
  const Engine::ContentProblems problems = Engine::ContentLoader::LoadFolder(world, folder);
  for (const Engine::ContentProblem& problem : problems)
    err << problem.ToString() << "\n";
  if (!problems.empty()) {
    err << problems.size() << " problem(s) in the content of " << folder << "\n";
    return false;
  }
  out << "content: " << world.Assets().size() << " assets from " << folder << "\n";
  return true;
}
