#include "engine/platform/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/platform/SdlHaptics.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

class SdlAudioDeviceTest : public Testing::TestWorld {
 protected:
  ~SdlAudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

// SDL's dummy driver is a device that plays into nothing; an unknown driver is a machine
// without sound. Neither fails the game, and without a device a capture mixes the frames.
TEST_F(SdlAudioDeviceTest, OpensWhereADriverExistsAndOtherwiseLeavesTheWorldMixing) {
  struct Case {
    const char* driver;
    bool opens;
  };
  for (const Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    AudioService& audio = world.Service<AudioService>();
    {
      SdlAudioDevice device(audio);
      EXPECT_EQ(device.IsOpen(), c.opens);
      EXPECT_EQ(audio.DeviceAttached(), c.opens);
      device.SetPaused(true);
      EXPECT_EQ(audio.SetCapturing(true), !c.opens);
      Step();
      EXPECT_EQ(audio.FrameSamples().empty(), c.opens);
    }
    EXPECT_FALSE(audio.DeviceAttached());
    EXPECT_TRUE(audio.SetCapturing(true));
    Step();
    EXPECT_FALSE(audio.FrameSamples().empty());
  }
}

TEST_F(SdlAudioDeviceTest, AMachineWithoutHapticsGivesNoVibrator) {
  SdlHaptics haptics(world);
  EXPECT_EQ(static_cast<bool>(world.AppSettings().vibrator), haptics.IsOpen());
}

}  // namespace
}  // namespace Engine
