/*
 * Turns the speed of each reported contact into a volume and plays the object's sound player once
 * at it. The setters keep the full-volume speed finite and above zero, so VolumeAt can divide by
 * it without a check of its own. Wake fetches the player that the contact handler uses.
 */
#include "base/physics/ContactSound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/content/ClassBuilder.h"
#include "engine/physics/Contact.h"

namespace Tavik::Base {

void ContactSound::SetFullVolumeSpeed(float speed) {
  // The negated comparison also refuses not-a-number, for which speed > 0 is false; infinity
  // passes it and needs the second test.
  if (!(speed > 0) || !std::isfinite(speed)) {
    throw std::invalid_argument("ContactSound::SetFullVolumeSpeed(): speed must be positive");
  }
  fullVolumeSpeed = speed;
}

void ContactSound::SetMaxVolume(float volume) {
  if (!(volume >= 0 && volume <= 1)) {
    throw std::invalid_argument("ContactSound::SetMaxVolume(): volume must be within 0..1");
  }
  maxVolume = volume;
}

// The sound's amplitude follows the speed of the blow, as a struck thing's does.
float ContactSound::VolumeAt(float speed) const {
  // With the defaults 4 and 1, a contact at 1 gives 0.25 and one at 8 is held at 1.
  return maxVolume * std::clamp(speed / fullVolumeSpeed, 0.0f, 1.0f);
}

void ContactSound::Wake() {
  player_ = GetComponent<Engine::SoundPlayer>();
}

void ContactSound::OnContactEntered(const Engine::Contact& contact) {
  Engine::SoundPlayer* player = player_.Get();
  if (!player) return;
  player->SetVolume(VolumeAt(contact.speed));
  player->PlayOneShot();
}

void ContactSound::Reflect(Engine::ClassBuilder<ContactSound>& c) {
  // Both properties are written through the setters, so their range checks apply here too.
  c.RequireComponent<Engine::SoundPlayer>()
      .Property("fullVolumeSpeed", &ContactSound::FullVolumeSpeed,
                &ContactSound::SetFullVolumeSpeed)
      .Property("maxVolume", &ContactSound::MaxVolume, &ContactSound::SetMaxVolume);
}

}  // namespace Tavik::Base
