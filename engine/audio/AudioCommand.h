#pragma once

#include <cstdint>

namespace Engine {

class SoundClip;

// One change the game thread asks of the mixer; the mixer applies them in order before it
// mixes the next samples. Plain data, copied through a lock-free queue.
struct AudioCommand {
  enum class Kind : uint8_t {
    Play,    // voice `slot` starts `clip` from its start, at `volume`, `pitch`, `loop`, `gain`,
             // as music (`music`) or as an effect
    Stop,    // voice `slot` stops at once
    Set,     // voice `slot` changes to `volume` and `pitch`
    Fade,    // voice `slot` moves its gain to `gain` over `seconds`, then stops if `stopAtEnd`
    Levels,  // the music is multiplied by `musicLevel`, the effects by `effectsLevel`, and
             // the whole mix by `gain` (0 mutes)
  };
  Kind kind = Kind::Stop;
  uint8_t slot = 0;
  uint32_t generation = 0;  // which play of the slot the command is for
  const SoundClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;
  float gain = 1;
  float seconds = 0;
  float musicLevel = 1;
  float effectsLevel = 1;
  bool loop = false;
  bool music = false;
  bool stopAtEnd = false;
};

}  // namespace Engine
