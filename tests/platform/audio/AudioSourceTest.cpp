/*
 * Checks how an audio source keeps time for its main clip, for delayed starts and for one-shots,
 * using clips of known length and a clock the tests move forward in milliseconds or frames. The
 * main clip and the one-shots are tracked apart: IsPlaying speaks for the clip alone, while
 * OneShots lists the overlapping sounds still running. Pausing the listener, changing the clip and
 * disabling the source are the ways playback is held or cut short.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

using Platform::AudioSource;

namespace {

class AudioSourceTest : public AudioTestSupport::AudioTest {
protected:
    // The source belongs to the new object, so the reference is valid as long as that object
    // lives.
    AudioSource& NewSource() { return Platform::GameObject::Create("Speaker").AddComponent<AudioSource>(); }
};

}  // namespace

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsOnceItsLengthHasElapsed) {
    auto& source = NewSource();
    source.SetClip(Clip("jingle", 2));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(1990);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(1.99, source.Time(), 1e-4);
    // Reaches exactly 2 s: the clip ends when its length is reached, not a frame later, and Time
    // goes back to 0.
    Advance(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(0, source.Time());
}

TEST_F(AudioSourceTest, TimeStartsInTheFrameThePlayHappensIn) {
    auto& source = NewSource();
    source.SetClip(Clip("jingle", 1));
    RunFrames(3);
    source.Play();
    RunFrames(59);
    EXPECT_TRUE(source.IsPlaying()) << "59 frames of 1/60 s are less than the clip";
    // Two frames and not one, so the check does not hang on whether sixty steps of 1/60 s add up
    // to exactly 1 s.
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipGoesRoundUntilStopped) {
    auto& source = NewSource();
    source.SetClip(Clip("loop", 2));
    source.SetLoop(true);
    source.Play();
    Advance(5500);
    EXPECT_TRUE(source.IsPlaying());
    // 5.5 s of a 2 s loop is two full rounds and 1.5 s of the third.
    EXPECT_NEAR(1.5, source.Time(), 1e-4);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADelayedPlayCountsAsPlayingAndEndsAfterDelayAndLength) {
    auto& source = NewSource();
    source.SetClip(Clip("voice", 1));
    source.PlayDelayed(0.5f);
    // 0.4 s of the 0.5 s delay have passed, so 0.1 s is pending and Time is still 0. The clip
    // itself then runs from 0.5 s to 1.5 s, which the checks at 1.45 s and 1.55 s enclose.
    Advance(400);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(0, source.Time());
    EXPECT_NEAR(0.1, source.PendingDelay(), 1e-4);
    Advance(600);
    EXPECT_NEAR(0.5, source.Time(), 1e-4);
    Advance(450);
    EXPECT_TRUE(source.IsPlaying());
    Advance(100);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndByTheirOwnLength) {
    auto& source = NewSource();
    auto click = Clip("click", 1);
    source.PlayOneShot(click);
    Advance(500);
    source.PlayOneShot(click);
    source.PlayOneShot(Clip("long", 3));
    EXPECT_EQ(3u, source.OneShots().size());
    EXPECT_FALSE(source.IsPlaying()) << "one-shots leave the clip alone";
    // Now at 1.1 s: the first click ended at 1 s, the second runs until 1.5 s and the long one
    // until 3.5 s. The next step, to 1.6 s, leaves the long one alone.
    Advance(600);
    EXPECT_EQ(2u, source.OneShots().size());
    Advance(500);
    ASSERT_EQ(1u, source.OneShots().size());
    EXPECT_EQ("long", source.OneShots()[0]->Name());
    // Counts the one-shots ever started, unlike OneShots, which holds those still running.
    EXPECT_EQ(3, source.OneShotCount());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsOnlySourcesThatDoNotIgnoreIt) {
    auto& held = NewSource();
    auto& ignoring = NewSource();
    ignoring.SetIgnoreListenerPause(true);
    for (auto* source : {&held, &ignoring}) {
        source->SetClip(Clip("track", 2));
        source->Play();
    }
    RunFrames(1);
    Platform::AudioListener::SetPaused(true);
    // 3 s is longer than the 2 s clip, so the source that ignores the pause ends while the held
    // one stays where it was.
    Advance(3000);
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_FALSE(ignoring.IsPlaying());
    Platform::AudioListener::SetPaused(false);
    // With the one frame played before the pause, the held clip is at about 1.92 s; the 200 ms
    // that follow take it past its end.
    Advance(1900);
    EXPECT_TRUE(held.IsPlaying());
    Advance(200);
    EXPECT_FALSE(held.IsPlaying());
}

TEST_F(AudioSourceTest, StoppingHappensOnDisableAndOnAnotherClip) {
    auto& source = NewSource();
    auto track = Clip("track", 10);
    source.SetClip(track);
    source.Play();
    source.SetClip(track);
    EXPECT_TRUE(source.IsPlaying()) << "the same clip keeps playing";
    source.SetClip(Clip("other", 10));
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.PlayOneShot(track);
    // Disabling clears the one-shots as well, unlike a change of clip, which is checked for the
    // main clip alone.
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.OneShots().empty());

    Platform::ConsoleCapture console;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(1u, console.Count("Can not play a disabled audio source"));
    // The refused call on the disabled source is not counted, so the two earlier plays remain.
    EXPECT_EQ(2, source.PlayCount());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndWithoutAClipNothingPlays) {
    auto& source = NewSource();
    source.SetVolume(1.5f);
    EXPECT_EQ(1, source.Volume());
    source.SetVolume(-1);
    EXPECT_EQ(0, source.Volume());
    // The source has no clip yet, so both calls do nothing and leave their counters at 0.
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(0, source.PlayCount());
    EXPECT_EQ(0, source.OneShotCount());
}
