/*
 * Checks which audio service an app host ends up with and how that service behaves.
 * RunWithFallback builds and runs a host with the fallback module, and the tests then look at
 * AudioService::Instance. If a sound manager exists at that point, calls reach it through
 * FenmoorSoundTovikger; if not, a warning is logged and AudioServiceStub takes its place. The
 * manager must therefore be created before the host runs.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Console.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioServiceModule.h"
#include "services/audio/AudioServiceStub.h"
#include "services/audio/FenmoorSoundTovikger.h"

using namespace Wendax;
using SoundTestSupport::Clip;

namespace {

class AudioServiceTest : public SoundTestSupport::SoundTest {
protected:
    // Adding the fallback more than once shows that a later one accepts the service already
    // registered.
    void RunWithFallback(int times = 1) {
        RunHost([&](Vornis::IAppHostBuilder& builder) {
            for (int i = 0; i < times; ++i) AudioServiceModuleExtensions::AddAudioServiceFallback(builder);
        });
    }
};

}  // namespace

TEST_F(AudioServiceTest, WithASoundManagerTheServiceIsTheAdapter) {
    auto& manager = CreateManager();
    Platform::ConsoleCapture console;
    RunWithFallback();
    auto& audio = AudioService::Instance();
    ASSERT_NE(nullptr, dynamic_cast<FenmoorSoundTovikger*>(&audio));
    EXPECT_EQ(0u, console.Count(AudioServiceModule::MissingSoundManagerWarning));

    auto effect = Clip("coin", 2);
    // No frame runs between the four calls, so they overlap; the same clip may sound three times
    // at once and the fourth is dropped.
    for (int i = 0; i < 4; ++i) audio.PlaySfx(effect);
    EXPECT_EQ(3, Sfx().OneShotCount());

    audio.SetMuteMusic(true);
    EXPECT_TRUE(audio.MuteMusic());
    EXPECT_TRUE(manager.MuteMusic());
    audio.SetMuteSfx(true);
    EXPECT_TRUE(manager.MuteSfx());
    audio.SetMuteMusic(false);
    EXPECT_FALSE(audio.MuteMusic());

    audio.PlayMusic(Clip("theme", 10));
    EXPECT_EQ("theme", PlayingMusic());
    EXPECT_TRUE(manager.CurrentMusicSource()->Loop());
    audio.StopMusic();
    EXPECT_FALSE(manager.IsMusicPlaying());
}

TEST_F(AudioServiceTest, WithoutASoundManagerTheSilentStubIsRegisteredOnce) {
    Platform::ConsoleCapture console;
    RunWithFallback(2);
    EXPECT_EQ(1u, console.Count(AudioServiceModule::MissingSoundManagerWarning)) << "the second fallback finds it";
    auto& audio = AudioService::Instance();
    ASSERT_NE(nullptr, dynamic_cast<AudioServiceStub*>(&audio));
    audio.SetMuteMusic(true);
    audio.SetMuteSfx(true);
    // The stub plays nothing but still remembers its mute flags, so settings read back correctly.
    EXPECT_TRUE(audio.MuteMusic());
    EXPECT_TRUE(audio.MuteSfx());

    // A manager created afterwards is not picked up: the run stays silent.
    auto& manager = CreateManager();
    audio.PlayMusic(Clip("theme", 10));
    audio.PlaySfx(Clip("coin", 1));
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_EQ(0, Sfx().OneShotCount());
    EXPECT_FALSE(manager.MuteMusic());
}

// The adapter is built here without any manager. Its calls must do nothing and not fail, and the
// mute flag reads false even after being set, since the adapter keeps no copy.
TEST_F(AudioServiceTest, TheAdapterIsSilentOnceTheManagerIsGone) {
    FenmoorSoundTovikger adapter;
    adapter.SetMuteMusic(true);
    adapter.PlayMusic(Clip("theme", 10));
    adapter.PlaySfx(Clip("coin", 1));
    adapter.StopMusic();
    EXPECT_FALSE(adapter.MuteMusic());
    EXPECT_FALSE(adapter.MuteSfx());
}

TEST_F(AudioServiceTest, AModuleThatIsNoFallbackAddsNoStep) {
    // Passing false makes the module no fallback, so the container has no audio service and the
    // lookup gives null.
    auto host = RunHost([](Vornis::IAppHostBuilder& builder) {
        builder.AddModule(std::make_shared<AudioServiceModule>(false), Vornis::AddModuleOptions::None);
    });
    EXPECT_EQ(nullptr, Vornis::Ioc::ServiceProviderExtensions::GetService<IAudioService>(host->ServiceContainer()));
}
