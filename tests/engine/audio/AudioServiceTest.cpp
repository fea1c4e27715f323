/*
 * Steps a test world frame by frame and checks the audio service from two sides: what the players
 * and the service report as playing, and what the captured mix of the last frame holds. The
 * fixture writes tones to WAV files, loads them as clips and puts players on objects of their own.
 * A request such as a play or a stop is followed by at least one step before its effect on the mix
 * is checked. Later tests cover music fades, the sound and vibration switches with their settings
 * file, voice ids, and allocations during a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/FeedbackSwitches.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MusicTrack.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "testkit/AllocationCounter.h"
#include "testkit/TempDataDir.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::AudioService;
using Engine::SoundClip;
using Engine::SoundPlayer;
using Testing::Peak;
using Testing::TempDataDir;

class AudioServiceTest : public Testing::TestWorld {
 protected:
  // These tests listen to what the frames mix.
  AudioServiceTest() {
    Engine::RegisterEngineTypes();
    // Without capturing, FrameSamples() stays empty and Heard() would have nothing to measure.
    Audio().SetCapturing(true);
  }

  // A clip of a tone `seconds` long, read from a WAV file like any other.
  SoundClip& Clip(double seconds, const std::string& name = "Tone") {
    // The file is named after the clip, so two clips of different lengths in one test need
    // different names, or the second write replaces the first WAV.
    const std::string path = data.File(name + ".wav");
    TempDataDir::Write(path, Testing::WavBytes(Testing::Tone(seconds)));
    auto clip = std::make_unique<SoundClip>();
    clip->SetName(name);
    clip->LoadWav(path);
    // The world takes ownership here, so the reference is good for as long as the world keeps the
    // asset.
    return static_cast<SoundClip&>(world.AddAsset(std::move(clip)));
  }
  // Each player gets a new object of its own, so a test can destroy or deactivate one without
  // touching the others. Nothing plays until the test asks for it.
  SoundPlayer& Player(SoundClip& clip, bool loop = false, const std::string& name = "Player") {
    auto& player = Create(name).AddComponent<SoundPlayer>();
    player.SetClip(&clip);
    player.SetLoop(loop);
    return player;
  }
  AudioService& Audio() { return world.Service<AudioService>(); }
  // The loudest sample of the last frame's mix after the limiter's look-ahead, which delays
  // every sound a little: the first samples of a frame still sound what the frame before
  // played.
  int Heard() {
    const auto samples = Audio().FrameSamples();
    // Samples are interleaved, so the delay in frames is multiplied by the channel count to give
    // an offset into the span.
    const size_t delay = Engine::Limiter::kDelayFrames * Engine::AudioMixer::kOutputChannels;
    // An offset past the end of a span is undefined behaviour; the min turns a frame shorter than
    // the delay, or an empty one, into an empty span.
    return Peak(samples.subspan(std::min(delay, samples.size())));
  }

  TempDataDir data;
};

TEST_F(AudioServiceTest, AFrameMixesItsShareOfSamplesAndAClipIsHeardUntilItEnds) {
  SoundPlayer& player = Player(Clip(0.2));
  player.Play();
  Step();
  // 1/60 s of 44.1 kHz stereo, within a frame's rounding.
  EXPECT_NEAR(static_cast<double>(Audio().FrameSamples().size()), 44100.0 / 60 * 2, 2);
  EXPECT_GT(Heard(), 10000);
  EXPECT_TRUE(player.IsPlaying());
  // With the step above this makes about 0.27 s, past the end of the 0.2 s clip and with time for
  // the limiter to empty.
  StepFor(0.25);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Heard(), 0);
}

// A frame nobody listens to mixes nothing, and its voices end all the same.
TEST_F(AudioServiceTest, WithoutACaptureAFrameMixesNothingAndItsClipsStillEnd) {
  // Undoes what the fixture's constructor switched on.
  Audio().SetCapturing(false);
  SoundPlayer& player = Player(Clip(0.2));
  player.Play();
  Step();
  EXPECT_TRUE(Audio().FrameSamples().empty());
  EXPECT_TRUE(player.IsPlaying());
  StepFor(0.25);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioServiceTest, PitchSetsHowLongAClipLastsAndALoopPlaysOnUntilStopped) {
  struct Case {
    float pitch;
    bool loop;
    double playingAfter;  // still playing after this many seconds
    double endedAfter;    // silent after this many (0: still playing then)
  };
  // A clip lasts its length divided by its pitch: 0.4 s at pitch 2 takes 0.2 s and at pitch 0.5
  // takes 0.8 s. Each case looks 0.05 s before and after that moment. The loop is checked at 1.5
  // s, well past one pass of the clip.
  const std::vector<Case> cases = {
      {1.0f, false, 0.35, 0.45},
      {2.0f, false, 0.15, 0.25},
      {0.5f, false, 0.75, 0.85},
      {1.0f, true, 1.5, 0},
  };
  SoundClip& clip = Clip(0.4);
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + (c.loop ? ", looped" : ""));
    SoundPlayer& player = Player(clip, c.loop);
    player.SetPitch(c.pitch);
    player.Play();
    StepFor(c.playingAfter);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_GT(Heard(), 0);
    if (c.endedAfter > 0) {
      // Only the remainder is stepped, as playingAfter has already gone by: 0.45 - 0.35 leaves 0.1
      // s.
      StepFor(c.endedAfter - c.playingAfter);
      EXPECT_FALSE(player.IsPlaying());
    } else {
      player.Stop();
      // One frame is enough for silence, because Heard() skips the delayed tail of the frame
      // before the stop.
      Step();
    }
    EXPECT_EQ(Heard(), 0);
    // Removes the player at once, so the next case starts with no voice left over from this one.
    Engine::Object::DestroyNow(player.GetSceneObject());
  }
}

TEST_F(AudioServiceTest, AOneShotStopsWithItsDestroyedObjectAndLeavesOthersPlaying) {
  // Two seconds outlast the few frames stepped here, so a drop in the count can only come from a
  // destroyed object.
  SoundClip& clip = Clip(2.0);
  SoundPlayer& doomed = Player(clip, false, "Doomed");
  SoundPlayer& other = Player(clip, false, "Other");
  doomed.PlayOneShot();
  doomed.PlayOneShot();
  other.PlayOneShot();
  Step();
  EXPECT_EQ(Audio().PlayingCount(), 3);
  Engine::Object::Destroy(doomed.GetSceneObject());
  Step(2);
  EXPECT_EQ(Audio().PlayingCount(), 1);
  EXPECT_GT(Heard(), 0);
  Engine::Object::Destroy(other.GetSceneObject());
  Step(2);
  EXPECT_EQ(Audio().PlayingCount(), 0);
  EXPECT_EQ(Heard(), 0);
}

// A button's tap that closes its panel is still heard: a player whose one-shots outlive it
// stops only its own voice when its object goes.
TEST_F(AudioServiceTest, OneShotsThatOutliveTheirPlayerPlayOnWhenItsObjectGoes) {
  struct Case {
    bool outlive;
    bool destroy;  // else deactivated
    int playingAfter;
  };
  SoundClip& clip = Clip(2.0);
  for (const Case c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 2},
                       Case{true, true, 2}}) {
    SCOPED_TRACE(testing::Message() << "outlive " << c.outlive << ", destroy " << c.destroy);
    SoundPlayer& player = Player(clip, true, "Button");
    player.SetOneShotsOutlive(c.outlive);
    // The player's own looped voice and the two one-shots make three voices. The looped one must
    // go in every case, which is why an outliving player leaves two and not three.
    player.Play();
    player.PlayOneShot();
    player.PlayOneShot();
    Step();
    EXPECT_EQ(Audio().PlayingCount(), 3);
    if (c.destroy)
      Engine::Object::Destroy(player.GetSceneObject());
    else
      player.GetSceneObject().SetActive(false);
    Step(2);
    EXPECT_EQ(Audio().PlayingCount(), c.playingAfter);
    EXPECT_EQ(Heard() > 0, c.playingAfter > 0);
    // 150 frames are 2.5 s, more than the 2 s clip. The player is set to loop, so reaching zero
    // also shows that its one-shots do not take over the loop.
    Step(150);
    EXPECT_EQ(Audio().PlayingCount(), 0) << "a one-shot ends with its clip";
  }
}

TEST_F(AudioServiceTest, PlayOnEnableStartsWithItsObjectAndDeactivatingStopsIt) {
  Engine::SceneObject& object = Create("Splash");
  // Deactivated before the component is added, so the player is not enabled until its clip and
  // play-on-enable flag are set.
  object.SetActive(false);
  auto& player = object.AddComponent<SoundPlayer>();
  player.SetClip(&Clip(2.0));
  player.SetPlayOnEnable(true);
  player.Play();  // an inactive player plays nothing
  Step();
  EXPECT_EQ(Heard(), 0);
  object.SetActive(true);
  Step();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_GT(Heard(), 0);
  object.SetActive(false);
  Step();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioServiceTest, MusicCrossFadesFromOneTrackToTheNext) {
  SoundClip& first = Clip(1.0, "First");
  SoundClip& second = Clip(1.0, "Second");
  Audio().PlayMusic(&first, 0.5f);
  Step();
  // Taken one frame into a half-second fade, when the track is still close to silence; it is the
  // reference for the louder level after the fade.
  const int fadingIn = Heard();
  StepFor(0.6);
  EXPECT_GT(Heard(), fadingIn) << "the first track fades in";
  Audio().PlayMusic(&second, 0.5f);
  Step();
  // Both tracks hold a voice while they cross-fade; the old one gives its voice up once its fade
  // is over, so 0.6 s later one is left.
  EXPECT_EQ(Audio().PlayingCount(), 2);
  StepFor(0.6);
  EXPECT_EQ(Audio().PlayingCount(), 1);
  EXPECT_EQ(Audio().Music(), &second);
  // A null track fades the current music out and puts nothing in its place.
  Audio().PlayMusic(nullptr, 0.2f);
  StepFor(0.3);
  EXPECT_EQ(Audio().PlayingCount(), 0);
}

TEST_F(AudioServiceTest, TheSwitchesSilenceAndStillTheDeviceAndSurviveARestart) {
  int buzzes = 0;
  Engine::Device::SetVibrator([&](float) { ++buzzes; });
  SoundClip& clip = Clip(1.0);
  Player(clip, true, "Loop").Play();
  Audio().PlayMusic(&clip, 0);
  Engine::Device::Vibrate();
  Step();
  EXPECT_GT(Heard(), 0);
  EXPECT_EQ(buzzes, 1);

  // The setters also write the settings file, which the restart below depends on.
  Audio().SetSoundOn(false);
  Audio().SetVibrationOn(false);
  Player(clip, false, "Late").PlayOneShot();
  Engine::Device::Vibrate();
  Step();
  // The three are the looped player, the music and the late one-shot, which is accepted although
  // sound is off.
  EXPECT_EQ(Audio().PlayingCount(), 3) << "muted sounds go on, unheard";
  EXPECT_EQ(Heard(), 0);
  EXPECT_EQ(buzzes, 1);
  EXPECT_TRUE(TempDataDir::Exists(data.File(AudioService::kSettingsFile)));
  EXPECT_FALSE(TempDataDir::Exists(data.File("savegame.json")));

  // The next start reads them back.
  Engine::World restarted;
  restarted.MakeCurrent();
  Engine::Application::SetPersistentDataPath(data.Path());
  auto& audio = restarted.Service<AudioService>();
  audio.SetCapturing(true);
  audio.LoadSettings();
  EXPECT_FALSE(audio.SoundOn());
  EXPECT_FALSE(audio.VibrationOn());
  EXPECT_FALSE(Engine::Device::VibrationOn());
  audio.Play(clip, {}, nullptr);
  restarted.Step(1.0f / 60);
  EXPECT_EQ(audio.PlayingCount(), 1);
  EXPECT_EQ(Peak(audio.FrameSamples()), 0);
  audio.SetSoundOn(true);
  restarted.Step(1.0f / 60);
  EXPECT_GT(Peak(audio.FrameSamples()), 0);
  // Makes the fixture's world current again before the local one is destroyed at the end of the
  // scope.
  world.MakeCurrent();
}

TEST_F(AudioServiceTest, SwitchesBoundInContentSetTheSwitchesAndBuzzWhenActivated) {
  int buzzes = 0;
  Engine::Device::SetVibrator([&](float) { ++buzzes; });
  // The order of the onClick calls matters: Vibrate comes before SetVibrationOn(false), so the
  // click still buzzes once. The child starts inactive, so loading the content does not buzz.
  Engine::SceneObject& root = FromJson(R"({
    "name": "Pause",
    "components": [
      {"type": "FeedbackSwitches"},
      {"type": "Button", "onClick": [
        {"target": "Pause", "call": "FeedbackSwitches.Vibrate", "args": []},
        {"target": "Pause", "call": "FeedbackSwitches.SetSoundOn", "args": [false]},
        {"target": "Pause", "call": "FeedbackSwitches.SetVibrationOn", "args": [false]}]}],
    "children": [
      {"name": "Catch", "active": false,
       "components": [{"type": "FeedbackSwitches", "vibrateOnEnable": true}]}]})");
  root.GetTransform().Find("Catch")->GetSceneObject().SetActive(true);
  EXPECT_EQ(buzzes, 1);
  root.GetComponent<Engine::Button>()->OnClick().Invoke();
  EXPECT_EQ(buzzes, 2);
  EXPECT_FALSE(root.GetComponent<Engine::FeedbackSwitches>()->SoundOn());
  EXPECT_FALSE(Audio().VibrationOn());
}

TEST_F(AudioServiceTest, AMusicTrackPlaysWhileEnabledAndHandsOverToTheNext) {
  SoundClip& shop = Clip(1.0, "Shop");
  SoundClip& menu = Clip(1.0, "Menu");
  // The object is kept inactive while the clip and fade are set, so the track starts only when the
  // test activates it.
  const auto track = [&](SoundClip& clip, const std::string& name) -> Engine::SceneObject& {
    Engine::SceneObject& object = Create(name);
    object.SetActive(false);
    auto& music = object.AddComponent<Engine::MusicTrack>();
    music.clip = &clip;
    music.fadeSeconds = 0.1f;
    return object;
  };
  Engine::SceneObject& first = track(shop, "ShopMusic");
  Engine::SceneObject& second = track(menu, "MenuMusic");
  first.SetActive(true);
  StepFor(0.2);
  EXPECT_EQ(Audio().Music(), &shop);
  second.SetActive(true);
  first.SetActive(false);  // no longer the music: the next track stays
  // Longer than the 0.1 s fade, so the outgoing voice has ended by the time voices are counted.
  StepFor(0.2);
  EXPECT_EQ(Audio().Music(), &menu);
  EXPECT_EQ(Audio().PlayingCount(), 1);
  second.SetActive(false);
  StepFor(0.2);
  EXPECT_EQ(Audio().Music(), nullptr);
  EXPECT_EQ(Audio().PlayingCount(), 0);
}

TEST_F(AudioServiceTest, VoicesBeyondTheMixersAreRefusedAndFreedSlotsAreReused) {
  SoundClip& clip = Clip(0.1);
  std::vector<AudioService::VoiceId> voices;
  for (int i = 0; i < Engine::AudioMixer::kMaxVoices; ++i)
    voices.push_back(Audio().Play(clip, {}, nullptr));
  // With every slot taken, Play returns 0, the id that stands for no voice.
  EXPECT_EQ(Audio().Play(clip, {}, nullptr), 0u);
  Audio().Stop(voices[3]);
  Step();
  EXPECT_FALSE(Audio().IsPlaying(voices[3]));
  // One frame into a 0.1 s clip the other voices are still playing, so the only slot this play can
  // get is the one just freed.
  const AudioService::VoiceId again = Audio().Play(clip, {}, nullptr);
  EXPECT_NE(again, 0u);
  EXPECT_NE(again, voices[3]) << "an old id never names the new play";
  // A stop sent with the old id must not reach the voice that now uses the same slot.
  Audio().Stop(voices[3]);
  Step();
  EXPECT_TRUE(Audio().IsPlaying(again));
}

TEST_F(AudioServiceTest, AFrameWithTwentyPlayingSoundsAllocatesNothing) {
  SoundClip& clip = Clip(1.0);
  std::vector<SoundPlayer*> players;
  for (int i = 0; i < 20; ++i) {
    players.push_back(&Player(clip, true, "Player" + std::to_string(i)));
    players.back()->Play();
  }
  // Lets the players start and any first-use allocations happen before the count is taken.
  Step(3);
  const long long before = Bench::AllocationCount();
  for (int frame = 0; frame < 30; ++frame) {
    players[static_cast<size_t>(frame % 20)]->SetVolume(0.5f);
    players[static_cast<size_t>(frame % 20)]->PlayOneShot();
    world.Step(kFrame);
  }
  EXPECT_EQ(Bench::AllocationCount() - before, 0);
  // The twenty looped voices never end by themselves; the one-shots started in the loop come on
  // top, hence a lower bound.
  EXPECT_GE(Audio().PlayingCount(), 20);
  EXPECT_GT(Heard(), 0);
}

}  // namespace

// Settings a hand edited with a switch written twice: neither value is guessed at.
TEST_F(AudioServiceTest, SettingsWithASwitchTwiceAreKeptAsideAndTheSwitchesStayOn) {
  Engine::Application::SetPersistentDataPath(data.Path());
  const std::string path = data.File(AudioService::kSettingsFile);
  // Only soundOn is written twice, yet vibrationOn is expected to stay on too: the whole record is
  // refused, not just the doubtful key.
  const std::string settings =
      R"({"FeedbackSettings": {"soundOn": false, "vibrationOn": false, "soundOn": true}})";
  TempDataDir::Write(path, settings);
  Audio().LoadSettings();
  EXPECT_TRUE(Audio().SoundOn());
  EXPECT_TRUE(Audio().VibrationOn());
  // The refused text is kept unchanged under a new name, so the player's edit is not lost.
  EXPECT_EQ(TempDataDir::Read(path + ".broken-1"), settings);
  // An assert, because the next check indexes the first message.
  ASSERT_EQ(logs.Count(Engine::LogLevel::Warning), 1);
  EXPECT_NE(logs.Messages(Engine::LogLevel::Warning)[0].find(
                "/FeedbackSettings/soundOn: the key \"soundOn\" appears twice"),
            std::string::npos);
}
