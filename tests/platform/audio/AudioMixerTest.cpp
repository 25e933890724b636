/*
 * Checks a mixer's exposed parameters, its snapshot blends and its lookup of groups by path,
 * mostly on a small mixer with the snapshots A and B. Setting an exposed parameter overrides what
 * the snapshots give until it is cleared, while a transition moves the values from where they
 * stand towards the target snapshot. The last tests load mixers by name: the game's own asset must
 * offer the names listed here, and a missing or broken one gives null.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioResources.h"
#include "platform/core/Console.h"
#include "platform/storage/Resources.h"

using Platform::AudioMixer;

namespace {

class AudioMixerTest : public AudioTestSupport::AudioTest {};

}  // namespace

TEST_F(AudioMixerTest, OnlyExposedParametersCanBeSetAndRead) {
    AudioMixer mixer(AudioTestSupport::TwoSnapshotMixer());
    EXPECT_TRUE(mixer.SetFloat("Exposed", -12.5f));
    // Starts at a value the mixer never returns, so a read that wrote nothing would be noticed.
    float value = 99;
    EXPECT_TRUE(mixer.GetFloat("Exposed", value));
    EXPECT_EQ(-12.5f, value);

    struct Case {
        const char* name;
    };
    // "Volume" is a real parameter, as the snapshot test reads it through Value, but it is not
    // exposed; it is refused just like a name that does not exist.
    for (const Case& c : {Case{"Volume"}, Case{"NotAParameter"}, Case{"Unknown"}}) {
        SCOPED_TRACE(c.name);
        value = 99;
        EXPECT_FALSE(mixer.SetFloat(c.name, 1));
        EXPECT_FALSE(mixer.GetFloat(c.name, value));
        EXPECT_EQ(99, value) << "a refused read leaves the value as it was";
    }
    EXPECT_TRUE(mixer.ClearFloat("Exposed"));
    EXPECT_TRUE(mixer.GetFloat("Exposed", value));
    EXPECT_EQ(0, value) << "back to what the snapshots say";
}

TEST_F(AudioMixerTest, ASnapshotTransitionBlendsOverUnscaledTime) {
    AudioMixer mixer(AudioTestSupport::TwoSnapshotMixer());
    ASSERT_NE(nullptr, mixer.TargetSnapshot());
    EXPECT_EQ("A", mixer.TargetSnapshot()->Name());
    auto* b = mixer.FindSnapshot("B");
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(&mixer, &b->Mixer());

    // Stops scaled time, so any progress below can come only from unscaled time.
    Loop().SetTimeScale(0);
    b->TransitionTo(2);
    EXPECT_EQ("B", mixer.TargetSnapshot()->Name());
    EXPECT_EQ(0, mixer.TransitionProgress());
    Advance(1000);
    EXPECT_NEAR(0.5, mixer.TransitionProgress(), 1e-6) << "a paused game does not hold the mixer";
    // One of two seconds has passed, so Volume is half-way from A's 0 to B's -80.
    EXPECT_NEAR(-40, *mixer.Value("Volume"), 1e-3);

    // Interrupted half-way: the next blend starts from where this one got to.
    mixer.FindSnapshot("A")->TransitionTo(1);
    // Changing the target must not make the value jump: it stays at -40 and then rises to 0 within
    // one second, which gives -20 after 500 ms.
    EXPECT_NEAR(-40, *mixer.Value("Volume"), 1e-3);
    Advance(500);
    EXPECT_NEAR(-20, *mixer.Value("Volume"), 1e-3);
    // Goes to 1.1 s, past the end of the blend, to show that progress stops at exactly 1 and
    // Volume settles on A's value.
    Advance(600);
    EXPECT_EQ(1, mixer.TransitionProgress());
    EXPECT_EQ(0, *mixer.Value("Volume"));
    EXPECT_FALSE(mixer.Value("Unknown").has_value());
    EXPECT_EQ(nullptr, mixer.FindSnapshot("C"));
}

TEST_F(AudioMixerTest, GroupsAreFoundByTheirPathOrItsEnd) {
    AudioMixer mixer(AudioTestSupport::TwoSnapshotMixer());
    struct Case {
        const char* subPath;
        std::vector<std::string> paths;
    };
    // A path matches from its end in whole names: "SFX/Effects" finds the group, "ffects" does
    // not. "Master/SFX" leaves out its child Effects, and an empty path gives every group, parents
    // before children. The order of the results is compared too.
    const Case cases[] = {
        {"Master/SFX/Effects", {"Master/SFX/Effects"}},
        {"SFX/Effects", {"Master/SFX/Effects"}},
        {"Effects", {"Master/SFX/Effects"}},
        {"ffects", {}},
        {"Master/SFX", {"Master/SFX"}},
        {"", {"Master", "Master/SFX", "Master/SFX/Effects", "Master/BGM"}},
        {"Master/Nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subPath);
        std::vector<std::string> found;
        for (const auto& group : mixer.FindMatchingGroups(c.subPath)) found.push_back(group->Path());
        EXPECT_EQ(c.paths, found);
    }
    EXPECT_EQ("Effects", mixer.FindMatchingGroups("Master/SFX/Effects").front()->Name());
}

// Runs on the game's real asset. Renaming a parameter, snapshot or group in it breaks this test,
// and each listed group path must match exactly one group.
TEST_F(AudioMixerTest, TheGamesMixerAssetHasTheSoundManagersContract) {
    auto mixer = Platform::AudioResources::LoadMixer("AudioMixer");
    ASSERT_NE(nullptr, mixer);
    for (const char* parameter : {"MasterVolume", "BgmVolume", "SfxVolume"}) {
        SCOPED_TRACE(parameter);
        float value = 1;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        EXPECT_EQ(0, value);
    }
    for (const char* snapshot : {"Music1", "Music2", "Music1Lowpass", "Music2Lowpass"})
        EXPECT_NE(nullptr, mixer->FindSnapshot(snapshot)) << snapshot;
    for (const char* group :
         {"Master/BGM/MusicAdd", "Master/SFX/Effects", "Master/SFX/FadeBgm", "Master/SFX/FadeAll", "Master/BGM/Music1",
          "Master/BGM/Music2"})
        EXPECT_EQ(1u, mixer->FindMatchingGroups(group).size()) << group;
}

TEST_F(AudioMixerTest, AMissingOrBrokenMixerAssetLoadsAsNone) {
    EXPECT_EQ(nullptr, Platform::AudioResources::LoadMixer("NoSuchMixer"));
    EXPECT_EQ(nullptr, Platform::AudioResources::LoadMixer(""));
    // Registered with the "audio/" prefix but loaded as "Broken", because LoadMixer adds the
    // folder itself. The console message quotes the full name.
    Platform::Resources::RegisterText("audio/Broken", "{ not json");
    Platform::ConsoleCapture console;
    EXPECT_EQ(nullptr, Platform::AudioResources::LoadMixer("Broken"));
    EXPECT_EQ(1u, console.Count("The asset 'audio/Broken' is not a valid settings document."));
}
