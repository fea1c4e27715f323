#pragma once

namespace Engine {

// Registers the sound classes content can name. Safe to call more than once.
void RegisterAudioTypes();

}  // namespace Engine
