/*
 * Checks where effects and voices play and when an effect is refused. Clips are handed straight to
 * the manager, so no loader takes part. Effects are one-shots on the effects source or on a duck
 * source, while the voice is the main clip of the duck music source, which is why stopping effects
 * also stops it.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "platform/scene/Object.h"
#include "services/audio/SoundTovikger.h"

using namespace Tovik::Audio;
using SoundTestSupport::Clip;

namespace {

class SoundTovikgerSfxTest : public SoundTestSupport::SoundTest {};

}  // namespace

// Plays at 0, 300 and 600 ms are still sounding at 900 ms, because the clip lasts 2 seconds, so
// the fourth is refused. The one-shot count is a running total that does not fall when a clip
// ends.
TEST_F(SoundTovikgerSfxTest, TheSameEffectOverlapsAtMostThreeTimes) {
    auto& manager = CreateManager();
    auto whoosh = Clip("whoosh", 2);
    for (int i = 0; i < 3; ++i) {
        manager.PlaySfx(whoosh);
        Advance(300);
    }
    manager.PlaySfx(whoosh);
    EXPECT_EQ(3, Sfx().OneShotCount()) << "the fourth play within the first's length is refused";
    manager.PlaySfx(Clip("other", 2));
    EXPECT_EQ(4, Sfx().OneShotCount()) << "the limit is per effect";
    // A different clip object with the same name shares the limit, so two distinct effects must
    // not have the same name.
    manager.PlaySfx(std::make_shared<Platform::AudioClip>("whoosh", 2));
    EXPECT_EQ(4, Sfx().OneShotCount()) << "effects are told apart by name";

    // The time is now 2,100 ms. The first play ended at 2,000, while the others last until 2,300
    // and 2,600, so one place is free: the next play is accepted and the one after it refused.
    Advance(1200);  // the first play has ended
    manager.PlaySfx(whoosh);
    EXPECT_EQ(5, Sfx().OneShotCount());
    manager.PlaySfx(whoosh);
    EXPECT_EQ(5, Sfx().OneShotCount());
}

TEST_F(SoundTovikgerSfxTest, EffectsPlayOnTheirDuckSourceOrTheEffectsSource) {
    struct Case {
        const char* name;
        DuckType duck;
        bool withDuckSources;
        const char* source;
    };
    // When the wanted duck source is missing, the effect falls back to the plain effects source
    // rather than being lost.
    const Case cases[] = {
        {"plain", DuckType::None, true, "Sfx"},
        {"ducking the music", DuckType::MusicOnly, true, "DuckBgm"},
        {"ducking everything", DuckType::AllSources, true, "DuckAll"},
        {"music duck missing", DuckType::MusicOnly, false, "Sfx"},
        {"all duck missing", DuckType::AllSources, false, "Sfx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::FrameLoop::Reset();
        auto& manager = CreateManager();
        if (!c.withDuckSources) {
            Platform::Object::DestroyImmediate(&DuckBgm());
            Platform::Object::DestroyImmediate(&DuckAll());
        }
        manager.PlaySfx(Clip("fx", 1), c.duck);
        // Looks at all three places, so an effect played on two sources would be noticed.
        // Destroying a duck source removes the component but leaves its object, so Find still
        // succeeds and the missing component is skipped.
        for (const char* name : {"Sfx", "DuckBgm", "DuckAll"}) {
            auto* object = manager.GetGameObject().Find(name);
            auto* source = object->GetComponent<Platform::AudioSource>();
            if (!source) continue;
            EXPECT_EQ(std::string(name) == c.source ? 1 : 0, source->OneShotCount()) << name;
        }
    }
}

// This covers the missing clip, with a mixer in place. Playing without a mixer is covered in
// SoundTovikgerTest.
TEST_F(SoundTovikgerSfxTest, AnEffectNeedsAMixerAndAClip) {
    auto& manager = CreateManager();
    manager.PlaySfx(nullptr);
    EXPECT_EQ(0, Sfx().OneShotCount());
}

TEST_F(SoundTovikgerSfxTest, TheVoicePlaysOnTheDuckMusicSourceAfterItsDelay) {
    auto& manager = CreateManager();
    manager.PlayVoice(Clip("hello", 1), 0.5f);
    // A source waiting out its delay already counts as playing. A second voice replaces the
    // waiting one and clears the delay.
    EXPECT_TRUE(DuckBgm().IsPlaying());
    EXPECT_NEAR(0.5, DuckBgm().PendingDelay(), 1e-6);
    manager.PlayVoice(Clip("again", 1));
    EXPECT_EQ("again", DuckBgm().Clip()->Name());
    EXPECT_EQ(0, DuckBgm().PendingDelay());
    manager.StopVoice();
    EXPECT_FALSE(DuckBgm().IsPlaying());

    manager.PlayVoice(Clip("line", 5));
    manager.PlayMusic(Clip("music", 5));
    manager.StopSfx();
    EXPECT_FALSE(DuckBgm().IsPlaying());
    EXPECT_TRUE(manager.IsMusicPlaying()) << "stopping effects leaves the music";
}
