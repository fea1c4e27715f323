#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundClip.h"
#include "testkit/TempDataDir.h"
#include "tests/engine/audio/WavBytes.h"

namespace {

using Engine::AudioCommand;
using Engine::AudioMixer;

// One play as the game starts it, and what it does meanwhile.
struct Case {
  const char* name;
  uint16_t channels;
  uint32_t rate;
  double seconds;
  float pitch;
  bool loop;
  float fadeSeconds;  // a fade to silence that stops the voice, from the first frame (0: none)
  int stopAtFrame;    // a Stop sent before this frame (0: none)
};

class MixerAdvanceTest : public ::testing::Test {
 protected:
  const Engine::SoundClip& Clip(const Case& c) {
    Testing::WavFile file;
    file.channels = c.channels;
    file.sampleRate = c.rate;
    file.samples = Testing::Tone(c.seconds, c.rate, c.channels);
    const std::string path = data.File(std::string(c.name) + ".wav");
    Testing::TempDataDir::Write(path, Testing::WavBytes(file));
    clips.push_back(std::make_unique<Engine::SoundClip>());
    clips.back()->LoadWav(path);
    return *clips.back();
  }

  // The frame in which the play ended, mixed or only advanced; -1 when it never did.
  static int EndFrame(const Case& c, const Engine::SoundClip& clip, bool mixed) {
    auto mixer = std::make_unique<AudioMixer>();
    AudioCommand play;
    play.kind = AudioCommand::Kind::Play;
    play.generation = 1;
    play.clip = &clip;
    play.pitch = c.pitch;
    play.loop = c.loop;
    mixer->Submit(play);
    if (c.fadeSeconds > 0) {
      AudioCommand fade;
      fade.kind = AudioCommand::Kind::Fade;
      fade.generation = 1;
      fade.gain = 0;
      fade.seconds = c.fadeSeconds;
      fade.stopAtEnd = true;
      mixer->Submit(fade);
    }
    std::vector<int16_t> out(736 * 2);
    for (int frame = 0; frame < 600; ++frame) {
      if (frame == c.stopAtFrame && c.stopAtFrame > 0) {
        AudioCommand stop;
        stop.generation = 1;
        mixer->Submit(stop);
      }
      // A game frame of 1/60 s is 735 or 736 output frames as the ticks round.
      const size_t frames = frame % 3 == 0 ? 736 : 735;
      if (mixed)
        mixer->Mix(std::span<int16_t>(out).first(frames * 2));
      else
        mixer->Advance(static_cast<int64_t>(frames));
      if (mixer->EndedGeneration(0) == 1) return frame;
    }
    return -1;
  }

  Testing::TempDataDir data;
  std::vector<std::unique_ptr<Engine::SoundClip>> clips;
};

// Nobody hears a headless run, so its voices only advance; the game must still see each one
// end in the frame it would have ended in when mixed.
TEST_F(MixerAdvanceTest, AnAdvancedVoiceEndsInTheFrameAMixedOneEnds) {
  const std::vector<Case> cases = {
      {"short", 1, 22050, 0.2, 1.0f, false, 0, 0},
      {"stereo", 2, 44100, 0.5, 1.0f, false, 0, 0},
      {"fast", 1, 22050, 1.0, 3.7f, false, 0, 0},
      {"slow", 2, 48000, 0.3, 0.31f, false, 0, 0},
      {"tiny", 1, 8000, 0.001, 1.0f, false, 0, 0},
      {"faded", 1, 22050, 5.0, 1.0f, true, 0.7f, 0},
      {"fadedFast", 2, 44100, 5.0, 2.5f, false, 0.05f, 0},
      {"stopped", 1, 22050, 0.4, 0.5f, true, 0, 90},
      {"exact", 1, 44100, 1.0 / 60, 1.0f, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Engine::SoundClip& clip = Clip(c);
    const int mixed = EndFrame(c, clip, true);
    ASSERT_GE(mixed, 0) << "every case ends within ten seconds";
    EXPECT_EQ(EndFrame(c, clip, false), mixed);
  }
}

// A looped voice that is never stopped plays on, mixed or not.
TEST_F(MixerAdvanceTest, AnAdvancedLoopPlaysOn) {
  const Case loop{"loop", 2, 22050, 0.05, 1.3f, true, 0, 0};
  const Engine::SoundClip& clip = Clip(loop);
  EXPECT_EQ(EndFrame(loop, clip, true), -1);
  EXPECT_EQ(EndFrame(loop, clip, false), -1);
}

}  // namespace
