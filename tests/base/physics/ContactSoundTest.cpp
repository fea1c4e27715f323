#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/BaseTypes.h"
#include "base/physics/ContactSound.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using Tavik::Base::ContactSound;

class ContactSoundTest : public Testing::PhysicsTestWorld {
 protected:
  ContactSoundTest() {
    Tavik::Base::RegisterBaseTypes();
    const char* source = std::getenv("POTION_SOURCE_DIR");
    auto thud = std::make_unique<Engine::SoundClip>();
    thud->LoadWav(std::string(source ? source : ".") + "/content/sounds/debris-thud.wav");
    clip = static_cast<Engine::SoundClip*>(&world.AddAsset(std::move(thud)));
    Floor();
  }

  // A ball whose lowest point is `height` above the floor, with a contact sound.
  ContactSound& Drop(float height) {
    Engine::RigidBody& ball = Ball("Ball", {0, height + 0.25f, 0});
    auto& sound = ball.GetSceneObject().AddComponent<ContactSound>();
    ball.GetComponent<Engine::SoundPlayer>()->SetClip(clip);
    sound.SetFullVolumeSpeed(4);
    sound.SetMaxVolume(0.5f);
    return sound;
  }

  // Steps `steps` frames of one physics step each, noting the loudest sample heard and how
  // many times a voice started.
  void Listen(int steps) {
    Engine::AudioService& audio = world.Service<Engine::AudioService>();
    audio.SetCapturing(true);
    loudest = 0;
    starts = 0;
    int playing = 0;
    for (int i = 0; i < steps; ++i) {
      StepPhysics();
      const int now = audio.PlayingCount();
      if (now > playing) starts += now - playing;
      playing = now;
      for (int16_t sample : audio.FrameSamples())
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
  }

  Engine::SoundClip* clip = nullptr;
  int loudest = 0;
  int starts = 0;
};

TEST_F(ContactSoundTest, ALandingPlaysOnceAndNotAgainWhileItRests) {
  Drop(0.5f);
  Listen(300);
  EXPECT_EQ(starts, 1);
  EXPECT_GT(loudest, 0);
}

TEST_F(ContactSoundTest, TheSoundGrowsWithTheSpeedUpToTheCap) {
  // One ball after another, each heard to the end of its sound.
  auto loudestFor = [this](float height) {
    ContactSound& sound = Drop(height);
    Listen(100);
    EXPECT_EQ(starts, 1) << height;
    Engine::Object::DestroyNow(sound.GetSceneObject());
    return static_cast<double>(loudest);
  };
  const double low = loudestFor(0.2f);
  const double middle = loudestFor(0.5f);
  const double capped = loudestFor(2.0f);
  // Speeds of sqrt(2 g h): 1.98 and 3.13, below the full volume's 4 m/s; 6.26 and 7.67
  // above. The volume follows the speed: sqrt(0.2 / 0.5) apart, within the speeds' own tolerance
  // of a step's gravity (0.2 m/s of 2 to 3 m/s).
  EXPECT_NEAR(low / middle, std::sqrt(0.2 / 0.5), 0.07);
  EXPECT_NEAR(middle / capped, std::sqrt(2 * 9.81 * 0.5) / 4, 0.07);
  EXPECT_EQ(loudestFor(3.0f), capped);
}

TEST_F(ContactSoundTest, BadSettingsAreRefused) {
  ContactSound& sound = Drop(1);
  EXPECT_THROW(sound.SetFullVolumeSpeed(0), std::invalid_argument);
  EXPECT_THROW(sound.SetMaxVolume(1.5f), std::invalid_argument);
  EXPECT_THROW(sound.SetMaxVolume(std::nanf("")), std::invalid_argument);
}

}  // namespace
