#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class ClassBuilder;
class SoundPlayer;
struct Contact;
}  // namespace Engine

namespace Tavik::Base {

// Plays its object's SoundPlayer once for each contact its colliders report (see
// RigidBody::MinContactSpeed for how slow a touch is left unreported), the louder the faster
// they met: from silent at rest up to `maxVolume` at `fullVolumeSpeed` and above. The player
// is the contact sound's own: its volume is set for every contact.
class ContactSound : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

  // Metres per second, > 0; std::invalid_argument otherwise.
  float FullVolumeSpeed() const { return fullVolumeSpeed; }
  void SetFullVolumeSpeed(float speed);
  // 0..1; std::invalid_argument otherwise.
  float MaxVolume() const { return maxVolume; }
  void SetMaxVolume(float volume);
  // The volume of the sound of a contact at `speed`.
  float VolumeAt(float speed) const;

  static void Reflect(Engine::ClassBuilder<ContactSound>& c);

 protected:
  void Wake() override;
  void OnContactEntered(const Engine::Contact& contact) override;

 private:
  Engine::Ref<Engine::SoundPlayer> player_;
  float fullVolumeSpeed = 4;
  float maxVolume = 1;
};

}  // namespace Tavik::Base
