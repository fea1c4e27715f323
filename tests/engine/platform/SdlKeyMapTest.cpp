/*
 * Checks the translation of SDL key codes into the engine's KeyCode on a few samples, among them
 * F1, which has no counterpart here and must come back as None.
 */
#include "engine/platform/SdlKeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using Engine::KeyCode;

TEST(SdlKeyMapTest, MapsTheKeysTheGameReadsAndNoOthers) {
  for (const auto& [sdl, key] : {std::pair{SDLK_ESCAPE, KeyCode::Escape},
                                 {SDLK_AC_BACK, KeyCode::Back},  // the phone's back button
                                 {SDLK_a, KeyCode::A},
                                 {SDLK_9, KeyCode::Alpha9},
                                 {SDLK_F1, KeyCode::None}}) {
    EXPECT_EQ(Engine::SdlKeyMap::FromSdl(sdl), key) << SDL_GetKeyName(sdl);
  }
}

}  // namespace
