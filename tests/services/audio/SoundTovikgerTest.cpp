/*
 * Covers the manager's set-up and its state outside of playback: volumes and muting, mode flags,
 * missing parts, the single instance and pausing. Volumes live in the mixer as decibels, so tests
 * both set them through the manager and read or write the mixer directly to check the conversion
 * each way. Set-up tests change one part at a time and compare the messages, the enabled state and
 * the mixer. The fixture's helpers work through _manager, so a test that builds its manager from
 * the prefab has to set that field itself.
 */
#include "services/audio/SoundTovikger.h"

#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/audio/ResourcesMusicLoader.h"
#include "services/audio/SoundTovikgerPrefab.h"

using namespace Tovik::Audio;
using SoundTestSupport::Clip;

namespace {

class SoundTovikgerTest : public SoundTestSupport::SoundTest {
protected:
    float Decibels(const char* parameter) const {
        // The starting value lies far outside the range of -80 to 20 dB, so a parameter that was
        // not read cannot pass for a real level.
        float value = 12345;
        EXPECT_TRUE(_manager->Mixer()->GetFloat(parameter, value));
        return value;
    }
};

}  // namespace

TEST_F(SoundTovikgerTest, VolumesAreWrittenAsClampedDecibels) {
    auto& manager = CreateManager();
    struct Case {
        float volume;
        float decibels;
    };
    // The volume is clamped to 0..1 and mapped to 100 * volume - 80 decibels. So 0.5 gives -30 and
    // 0.8 gives 0, while 1.3 is cut to 1 and gives 20, and -1 is raised to 0 and gives -80.
    const Case cases[] = {{0.8f, 0}, {1.3f, 20}, {-1, -80}, {0, -80}, {1, 20}, {0.5f, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        manager.SetMasterVolume(c.volume);
        manager.SetBgmVolume(c.volume);
        manager.SetSfxVolume(c.volume);
        for (const char* parameter : {"MasterVolume", "BgmVolume", "SfxVolume"})
            EXPECT_NEAR(c.decibels, Decibels(parameter), 1e-4) << parameter;
    }
    // Written behind the manager's back, to show that its getters read the mixer and not a
    // remembered value. The way back is (decibels + 80) / 100, so -30 reads as 0.5.
    manager.Mixer()->SetFloat("BgmVolume", -80);
    EXPECT_NEAR(0, manager.BgmVolume(), 1e-6);
    manager.Mixer()->SetFloat("SfxVolume", -30);
    EXPECT_NEAR(0.5, manager.SfxVolume(), 1e-6);
}

TEST_F(SoundTovikgerTest, AParameterTheMixerDoesNotExposeReadsAsZeroDecibels) {
    SoundTovikgerSetup setup;
    auto data = SoundTestSupport::ManagerMixer();
    // Only the music volume can be reached by name, so both writes and reads of the other two
    // fail.
    data.exposed = {"BgmVolume"};
    setup.Mixer = std::make_shared<Platform::AudioMixer>(data);
    auto& manager = CreateManager(nullptr, setup);
    manager.SetSfxVolume(0.2f);
    float value = 7;
    EXPECT_FALSE(manager.Mixer()->GetFloat("SfxVolume", value)) << "the mixer reports the failure";
    // The failed read counts as 0 dB, which converts to (0 + 80) / 100 = 0.8. The 0.2 set above is
    // not kept anywhere the getter looks.
    EXPECT_FLOAT_EQ(0.8f, manager.SfxVolume()) << "the manager reads the untouched 0 dB";
    EXPECT_FLOAT_EQ(0.8f, manager.MasterVolume());
}

TEST_F(SoundTovikgerTest, MutedMusicKeepsTheVolumeForUnmuting) {
    auto& manager = CreateManager();
    manager.SetMuteMusic(true);
    EXPECT_NEAR(-80, Decibels("BgmVolume"), 1e-4);
    EXPECT_EQ(PlayMode::Silence, manager.GetMode() & PlayMode::PlayingMusic);
    // A volume set while muted is remembered but not written, or it would break the mute. Unmuting
    // then writes the latest value, here 0.5 as -30 dB, not the one from before the mute.
    manager.SetBgmVolume(0.5f);
    EXPECT_NEAR(-80, Decibels("BgmVolume"), 1e-4);
    manager.SetMuteMusic(false);
    EXPECT_NEAR(-30, Decibels("BgmVolume"), 1e-4);
    // The playing bit is set by unmuting alone: no music was started in this test, so the bit does
    // not prove that a track is sounding.
    EXPECT_TRUE(HasFlag(manager.GetMode(), PlayMode::PlayingMusic)) << "unmuting resumes the playing mode";
    EXPECT_FALSE(manager.MuteMusic());

    manager.SetMuteSfx(true);
    EXPECT_TRUE(manager.MuteSfx());
    EXPECT_NEAR(-80, Decibels("SfxVolume"), 1e-4);
    manager.SetSfxVolume(1);
    EXPECT_NEAR(-80, Decibels("SfxVolume"), 1e-4);
    manager.SetMuteSfx(false);
    EXPECT_NEAR(20, Decibels("SfxVolume"), 1e-4);
}

TEST_F(SoundTovikgerTest, ModeFlagsCombine) {
    auto& manager = CreateManager();
    EXPECT_EQ(PlayMode::Silence, manager.GetMode());
    manager.AddMode(PlayMode::PlaylistActive);
    manager.AddMode(PlayMode::PlayingMusic);
    // The two bits together equal NeedMusicSwitch, so that mode is a combination and not a flag of
    // its own. RemoveMode clears just the given bit, while SetMode replaces the whole value.
    EXPECT_EQ(PlayMode::NeedMusicSwitch, manager.GetMode());
    manager.RemoveMode(PlayMode::PlaylistActive);
    EXPECT_EQ(PlayMode::PlayingMusic, manager.GetMode());
    manager.SetMode(PlayMode::Silence);
    EXPECT_EQ(PlayMode::Silence, manager.GetMode());
}

TEST_F(SoundTovikgerTest, SetUpProblemsAreReportedAndSwitchFeaturesOff) {
    struct Case {
        const char* name;
        std::function<void(SoundTovikgerSetup&)> arrange;
        std::vector<const char*> messages;
        bool enabled;
        bool hasMixer;
    };
    // Works on its own copy of the mixer data, so a snapshot removed for one case is still there
    // for the others.
    auto mixerWithout = [](bool lowpass, bool music2) {
        auto data = SoundTestSupport::ManagerMixer(lowpass);
        if (!music2) std::erase_if(data.snapshots, [](auto& s) { return s.name == "Music2"; });
        return std::make_shared<Platform::AudioMixer>(data);
    };
    // The last two columns vary independently. A missing music or effects source disables the
    // component but keeps the mixer, while a missing Music2 snapshot drops the mixer and leaves
    // the component enabled. Missing lowpass snapshots or duck sources cost only their own
    // feature.
    const Case cases[] = {
        {"complete", [](SoundTovikgerSetup&) {}, {}, true, true},
        {"no lowpass snapshots", [&](SoundTovikgerSetup& s) { s.Mixer = mixerWithout(false, true); },
         {"[SoundTovikger] Missing lowpass snapshots! Lowpass feature will be disabled."}, true, true},
        {"no Music2 snapshot", [&](SoundTovikgerSetup& s) { s.Mixer = mixerWithout(true, false); },
         {"[SoundTovikger] Missing required snapshots Music1/Music2! Music features will be disabled."}, true, false},
        {"no music source", [](SoundTovikgerSetup& s) { s.MusicSource2 = nullptr; },
         {"[SoundTovikger] Missing music sources! Music features will be disabled.",
          "[SoundTovikger] Critical components are missing! Check the prefab setup."},
         false, true},
        {"no effects source", [](SoundTovikgerSetup& s) { s.SfxSource = nullptr; },
         {"[SoundTovikger] Missing SFX source! SFX features will be disabled.",
          "[SoundTovikger] Critical components are missing! Check the prefab setup."},
         false, true},
        {"no duck sources", [](SoundTovikgerSetup& s) { s.DuckBgmSource = s.DuckAllSource = nullptr; },
         {"[SoundTovikger] Missing duck BGM source! Duck BGM feature will be disabled.",
          "[SoundTovikger] Missing duck all source! Duck all feature will be disabled."},
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::FrameLoop::Reset();
        // The sources come from a first manager object; the one under test gets them as the case says.
        auto& donor = CreateManager();
        SoundTovikgerSetup setup;
        setup.Mixer = std::make_shared<Platform::AudioMixer>(SoundTestSupport::ManagerMixer());
        setup.MusicSource1 = &Music1();
        setup.MusicSource2 = &Music2();
        setup.SfxSource = &Sfx();
        setup.DuckBgmSource = &DuckBgm();
        setup.DuckAllSource = &DuckAll();
        c.arrange(setup);
        // The donor must go before the next manager is added, because a second manager is treated
        // as a duplicate and skips its set-up checks. Just the component is destroyed: its sources
        // have to stay alive, since the set-up holds plain pointers to them.
        Platform::Object::DestroyImmediate(&donor);
        // Capturing starts after the donor is gone, so the entries counted belong to the manager
        // under test. Comparing the total as well as each text catches an unexpected extra
        // message.
        Platform::ConsoleCapture console;
        auto& manager = Platform::GameObject::Create("Manager").AddComponent<SoundTovikger>(setup);
        EXPECT_EQ(c.messages.size(), console.Entries().size());
        for (const char* message : c.messages) EXPECT_EQ(1u, console.Count(message)) << message;
        EXPECT_EQ(c.enabled, manager.Enabled());
        EXPECT_EQ(c.hasMixer, manager.Mixer() != nullptr);
        EXPECT_NE(nullptr, dynamic_cast<ResourcesMusicLoader*>(manager.MusicLoader().get()));
    }
}

TEST_F(SoundTovikgerTest, WithoutAnyMixerTheManagerSaysSoAndStaysSilent) {
    // The path must be wrong while the manager looks for its mixer, so it is set before
    // Instantiate and changed again straight after.
    Platform::Application::SetContentPath("/nonexistent");
    Platform::ConsoleCapture console;
    SoundTovikgerSetup setup;
    auto& manager = SoundTovikgerPrefab::Instantiate(setup);
    _manager = &manager;
    Platform::Application::SetContentPath("");
    EXPECT_EQ(1u, console.Count("[SoundTovikger] Can't find AudioMixer in the project! Audio features will be disabled."));
    EXPECT_EQ(nullptr, manager.Mixer());
    manager.PlayMusic(Clip("track", 5));
    manager.PlaySfx(Clip("click", 1));
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_TRUE(Sfx().OneShots().empty());
    manager.SetBgmVolume(0.3f);
    // Without a mixer the new volume has nowhere to go, and the getter falls back to 0 dB, which
    // reads as 0.8.
    EXPECT_FLOAT_EQ(0.8f, manager.BgmVolume());
}

TEST_F(SoundTovikgerTest, TheGamesMixerIsLoadedWhenNoneIsGiven) {
    auto& manager = SoundTovikgerPrefab::Instantiate();
    _manager = &manager;
    // These are assertions rather than expectations because the lines after them use the pointers
    // and could not run on null.
    ASSERT_NE(nullptr, manager.Mixer());
    EXPECT_EQ("AudioMixer", manager.Mixer()->Name());
    ASSERT_NE(nullptr, manager.SfxGroup());
    EXPECT_EQ("Master/SFX/Effects", manager.SfxGroup()->Path());
    EXPECT_EQ("Master/BGM/MusicAdd", manager.MusicGroup()->Path());
    EXPECT_EQ("Master/SFX/FadeBgm", manager.SfxDuckMusicGroup()->Path());
    EXPECT_EQ("Master/SFX/FadeAll", manager.SfxDuckAllGroup()->Path());
    // Compares the group objects themselves, which shows that the source is really routed to the
    // group the manager found.
    EXPECT_EQ(manager.SfxGroup(), Sfx().OutputAudioMixerGroup());
    EXPECT_NE(nullptr, manager.Listener());
}

TEST_F(SoundTovikgerTest, TheFirstManagerIsTheInstanceAndSurvivesSceneLoads) {
    auto& first = CreateManager();
    EXPECT_EQ(&first, SoundTovikger::Instance());
    EXPECT_TRUE(first.GetGameObject().GetScene().IsPersistent());
    Platform::ConsoleCapture console;
    // The second manager gets no set-up, so it has no sources and would have warnings to log if it
    // went through the checks. Silence shows that it is turned away before them.
    auto& second = Platform::GameObject::Create("Second").AddComponent<SoundTovikger>();
    EXPECT_TRUE(second.IsDestroyPending());
    EXPECT_EQ(0u, console.Count("[SoundTovikger]")) << "a duplicate does not report on its set-up";
    // The duplicate is at first only marked for destruction. Running a frame lets that take
    // effect, and its removal must not clear or replace the instance.
    RunFrames(1);
    EXPECT_EQ(&first, SoundTovikger::Instance());
}

TEST_F(SoundTovikgerTest, SourcesIgnoreTheListenerPauseWhileAudioContinuesOnPause) {
    auto& manager = CreateManager();
    for (auto* source : {&Music1(), &Music2(), &Sfx(), &DuckBgm(), &DuckAll()})
        EXPECT_TRUE(source->IgnoreListenerPause());
    // The setting can change at any time and has to reach the five existing sources, not just
    // apply at creation. Continuing on pause is the state a new manager starts in.
    manager.SetContinueAudioOnPause(false);
    for (auto* source : {&Music1(), &Music2(), &Sfx(), &DuckBgm(), &DuckAll()})
        EXPECT_FALSE(source->IgnoreListenerPause());
    // The pause is held by the global listener and not by the manager, so it affects the whole
    // process, and the fixture starts each test with it off.
    manager.SetAudioPaused(true);
    EXPECT_TRUE(Platform::AudioListener::IsPaused());
    EXPECT_TRUE(manager.AudioPaused());
}
