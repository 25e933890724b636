/*
 * Exercises how the manager gets its clips from a loader, with scripted answers and time moved on
 * by hand. Music loads share one slot: a newer request cancels the load that holds it, and a
 * request that waits too long for the slot gives up, while effect and voice loads go around it. A
 * test scripts the loader, makes requests of the manager, advances time, then compares the
 * loader's recorded calls with the console messages and the state of the sources. A console
 * capture has to exist before the action whose messages it counts.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "platform/audio/AudioResources.h"
#include "platform/core/Console.h"
#include "services/audio/SoundTovikger.h"

using namespace Tovik::Audio;
using SoundTestSupport::Clip;
using SoundTestSupport::ScriptedLoader;

namespace {

constexpr const char* Timeout = "[SoundTovikger] Music loading semaphore timeout!";
// The text stops just before the path, so a test either appends the path it expects or uses the
// bare prefix to show that no music failure was logged.
constexpr const char* MusicFailed = "[SoundTovikger] Failed to load music clip at path: ";

class SoundTovikgerLoadingTest : public SoundTestSupport::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        _loader = std::make_shared<ScriptedLoader>();
    }

    // The manager holds the same object, so a test can change the answers or settings while loads
    // and retries are already under way.
    std::shared_ptr<ScriptedLoader> _loader;
};

}  // namespace

// Five requests give three messages, so the warning is not logged once per request. The loader
// still sees none of them, not even "A", which comes with an empty intro path.
TEST_F(SoundTovikgerLoadingTest, AnEmptyPathNeverReachesTheLoader) {
    auto& manager = CreateManager(_loader);
    Platform::ConsoleCapture console;
    manager.PlayMusic(nullptr, "");
    manager.PlaySfx(nullptr, "");
    manager.PlayVoice(nullptr, "");
    manager.PlayMusic(nullptr, false, "", {"A"});
    manager.PlayMusic(nullptr, true, std::vector<std::string>{});
    RunFrames(2);
    EXPECT_TRUE(_loader->calls.empty());
    EXPECT_EQ(3u, console.Count("[SoundTovikger] Attempted to load clip with null or empty path!"));
}

TEST_F(SoundTovikgerLoadingTest, AWaitForTheMusicSlotGivesUpAfterThirtySeconds) {
    // This loader ignores its token, so the first load keeps the slot whatever happens.
    _loader->honourCancellation = false;
    // "Old" takes the slot and never gives it up, so "New" can only wait. Both count as in flight,
    // although just one of them has reached the loader.
    auto& manager = CreateManager(_loader);
    manager.PlayMusic(nullptr, "Old");
    manager.PlayMusic(nullptr, "New");
    EXPECT_EQ(2, manager.MusicLoadsInFlight()) << "the loading state counts both loads";
    Platform::ConsoleCapture console;
    // The two steps bracket the limit: 29,900 ms is still silent, and 100 ms more makes exactly
    // 30,000 ms, when "New" gives up. The count of loads then drops from 2 to 1, and the loader
    // was never asked for "New".
    Advance(29'900);
    EXPECT_EQ(0u, console.Count(Timeout));
    Advance(100);
    EXPECT_EQ(1u, console.Count(Timeout));
    EXPECT_EQ(1, manager.MusicLoadsInFlight());
    EXPECT_EQ(0u, _loader->CallsFor("New"));

    // The old request was overtaken: its clip, arriving at last, does not play.
    _loader->Answer("Old", Clip("Old", 10));
    // The late answer releases the slot and ends the loading state, but the clip is dropped
    // because a newer request came after it, even though that newer request itself timed out.
    RunFrames(1);
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_FALSE(manager.IsMusicLoading());
    EXPECT_EQ(0u, console.Count(MusicFailed)) << "an overtaken load is no failure";
}

TEST_F(SoundTovikgerLoadingTest, ANewerMusicRequestCancelsThePendingLoad) {
    auto& manager = CreateManager(_loader);
    Platform::ConsoleCapture console;
    manager.PlayMusic(nullptr, "Old");
    manager.PlayMusic(nullptr, "New");
    RunFrames(1);
    // Answer returns false when no call for the path is still open, so false here proves that the
    // cancelled token already ended the call. The same check is used below for "Later" and
    // "Pending".
    EXPECT_FALSE(_loader->Answer("Old", Clip("Old", 10))) << "the old call was ended by its token";
    ASSERT_TRUE(_loader->Answer("New", Clip("New", 10)));
    RunFrames(1);
    EXPECT_EQ("New", PlayingMusic());
    // Starts are summed over both sources because a track may land on either. A total of 1 means
    // "Old" did not start even briefly.
    EXPECT_EQ(1, Music1().PlayCount() + Music2().PlayCount());

    manager.PlayMusic(nullptr, "Later");
    manager.StopMusic();
    RunFrames(1);
    EXPECT_FALSE(_loader->Answer("Later", Clip("Later", 10))) << "stopping cancels the pending load too";
    EXPECT_FALSE(manager.IsMusicPlaying());

    manager.PlayMusic(nullptr, "Pending");
    // A clip handed over directly needs no load, yet it must still cancel the pending one.
    // Otherwise "Pending" could arrive later and replace it.
    manager.PlayMusic(Clip("Direct", 10));
    RunFrames(1);
    EXPECT_FALSE(_loader->Answer("Pending", Clip("Pending", 10)));
    EXPECT_EQ("Direct", PlayingMusic());
    EXPECT_EQ(0u, console.Count(MusicFailed));
    EXPECT_FALSE(manager.IsMusicLoading());
}

// Attempts fall at 0, 5 and 10 seconds. The third failure logs the final message and frees the
// slot, and a further 60 seconds bring no fourth call. The 4,900 and 100 ms steps pin the first
// retry to the 5 second mark.
TEST_F(SoundTovikgerLoadingTest, ARetryingLoaderIsTriedEveryRetryDelayForABoundedNumberOfMusicAttempts) {
    _loader->shouldRetry = true;
    _loader->immediate["Broken"] = nullptr;
    auto& manager = CreateManager(_loader);
    Platform::ConsoleCapture console;
    manager.PlayMusic(nullptr, "Broken");
    EXPECT_EQ(1u, _loader->CallsFor("Broken"));
    EXPECT_EQ(1u, console.Count("[SoundTovikger] Failed to load music, retrying after 5 seconds: Broken"));
    Advance(4'900);
    EXPECT_EQ(1u, _loader->CallsFor("Broken"));
    Advance(100);
    EXPECT_EQ(2u, _loader->CallsFor("Broken"));
    Advance(5'000);
    EXPECT_EQ(3u, _loader->CallsFor("Broken"));
    EXPECT_EQ(1u, console.Count(std::string(MusicFailed) + "Broken"));
    EXPECT_FALSE(manager.IsMusicLoading()) << "the slot is free for the next load";
    Advance(60'000);
    EXPECT_EQ(3u, _loader->CallsFor("Broken"));
}

TEST_F(SoundTovikgerLoadingTest, ARetryingLoaderIsTriedForAnEffectUntilItLoadsOrTheManagerIsDisposed) {
    constexpr const char* SfxFailed = "[SoundTovikger] Failed to load SFX clip at path: ";
    _loader->shouldRetry = true;
    _loader->immediate["Fx"] = nullptr;
    _loader->immediate["Gone"] = nullptr;
    auto& manager = CreateManager(_loader);
    Platform::ConsoleCapture console;
    manager.PlaySfx(nullptr, "Fx");
    // Attempts at 0, 5, 10, 15, 20, 25 and 30 seconds make 7 within 31 seconds. Music would have
    // stopped at 3, but an effect keeps trying and so never logs its final failure message.
    Loop().RunFor(31'000);
    EXPECT_EQ(7u, _loader->CallsFor("Fx")) << "every 5 s, past the bound of music loads";
    EXPECT_EQ(7u, console.Count("[SoundTovikger] Failed to load SFX, retrying after 5 seconds: Fx"));
    EXPECT_EQ(0u, console.Count(SfxFailed));
    // The next attempt is due at 35 seconds and the run now ends at 36, so the eighth call is the
    // one that finds the clip.
    _loader->immediate["Fx"] = Clip("Fx", 1);
    Loop().RunFor(5'000);
    EXPECT_EQ(8u, _loader->CallsFor("Fx"));
    ASSERT_EQ(1u, Sfx().OneShots().size()) << "played once it loaded";

    manager.PlaySfx(nullptr, "Gone");
    // Attempts at 0, 5 and 10 seconds fit into 12 seconds. Another would be due at 15, so the 30
    // seconds after disposal would show any retry that survived.
    Loop().RunFor(12'000);
    EXPECT_EQ(3u, _loader->CallsFor("Gone"));
    manager.Dispose();
    Loop().RunFor(30'000);
    EXPECT_EQ(3u, _loader->CallsFor("Gone")) << "disposal ends the retries";
    EXPECT_EQ(0u, console.Count(SfxFailed));
}

// The loader does not ask for retries here, so the repeated attempts come from the playlist
// itself. It tries "Broken" at about 0, 5 and 10 seconds before moving on to "Good", hence the 20
// second limit (1,200 frames) and the check for at least 10 elapsed seconds.
TEST_F(SoundTovikgerLoadingTest, APlaylistEntryThatNeverLoadsIsSkippedAfterItsAttempts) {
    _loader->immediate["Broken"] = nullptr;
    _loader->immediate["Good"] = Clip("Good", 30);
    auto& manager = CreateManager(_loader);
    Platform::ConsoleCapture console;
    manager.PlayMusic(nullptr, PlayingOrder::Default, false, {"Broken", "Good"});
    EXPECT_TRUE(RunUntil([&] { return PlayingMusic() == "Good"; }, 60 * 20));
    // Three attempts, then once more as the track loaded ahead while "Good" plays.
    EXPECT_EQ(4u, _loader->CallsFor("Broken"));
    EXPECT_EQ(4u, console.Count(std::string(MusicFailed) + "Broken")) << "one line per attempt, not per frame";
    EXPECT_GE(Loop().UnscaledTime(), 10.0) << "failed attempts are spaced by the retry delay";
}

TEST_F(SoundTovikgerLoadingTest, AFailingIntroStillStartsThePlaylist) {
    _loader->immediate["Intro"] = nullptr;
    _loader->immediate["A"] = Clip("A", 30);
    auto& manager = CreateManager(_loader);
    manager.PlayMusic(nullptr, true, "Intro", {"A"});
    RunFrames(1);
    EXPECT_EQ("A", PlayingMusic());
    // With an intro, a one-entry list stays a playlist and its track is not looped, even when the
    // intro failed to load. The same list without an intro would become a single looped track.
    EXPECT_FALSE(manager.CurrentMusicSource()->Loop());
}

TEST_F(SoundTovikgerLoadingTest, ALoaderErrorIsLoggedAndPlaysNothing) {
    auto& manager = CreateManager(_loader);
    Platform::ConsoleCapture console;
    manager.PlayMusic(nullptr, "Bad");
    // A loader that fails with an error gets its own message, holding both the path and the error
    // text, unlike one that answers with no clip.
    ASSERT_TRUE(_loader->Fail("Bad", "disk on fire"));
    RunFrames(1);
    EXPECT_EQ(1u, console.Count("[SoundTovikger] Error loading clip at Bad: disk on fire"));
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_FALSE(manager.IsMusicLoading());
}

TEST_F(SoundTovikgerLoadingTest, EffectLoadsDoNotWaitForTheMusicSlot) {
    auto& manager = CreateManager(_loader);
    _loader->immediate["Click"] = Clip("Click", 1);
    _loader->immediate["Hello"] = Clip("Hello", 2);
    // "SlowMusic" is not among the immediate paths, so it holds the slot to the end of the test.
    // The effect and the voice are checked without running a frame, which shows that they neither
    // queue nor wait.
    manager.PlayMusic(nullptr, "SlowMusic");
    manager.PlaySfx(nullptr, "Click", DuckType::None);
    manager.PlayVoice(nullptr, "Hello");
    EXPECT_EQ(1u, Sfx().OneShots().size());
    EXPECT_TRUE(DuckBgm().IsPlaying());
    EXPECT_EQ("Hello", DuckBgm().Clip()->Name());
    EXPECT_TRUE(manager.IsMusicLoading());
}

TEST_F(SoundTovikgerLoadingTest, DisposingEndsLoadsAndRefusesNewOnes) {
    auto& manager = CreateManager(_loader);
    // Disposal has to end two different waits: "First" is already with the loader, while "Second"
    // is still waiting for the slot.
    manager.PlayMusic(nullptr, "First");
    manager.PlayMusic(nullptr, "Second");
    manager.Dispose();
    RunFrames(1);
    EXPECT_FALSE(manager.IsMusicLoading());
    EXPECT_FALSE(_loader->Answer("First", Clip("First", 1)));

    Platform::ConsoleCapture console;
    manager.PlayMusic(nullptr, "Third");
    EXPECT_EQ(1u, console.Count("[SoundTovikger] Attempted to load clip after disposal!"));
    EXPECT_EQ(0u, _loader->CallsFor("Third"));
    EXPECT_FALSE(manager.IsMusicPlaying());
}

// With no loader given, the manager uses its default one, which finds clips registered under their
// full path. The clip's own name is just the last part, so "Music/theme" plays as "theme".
TEST_F(SoundTovikgerLoadingTest, TheDefaultLoaderReadsBuiltInClips) {
    Platform::AudioResources::RegisterClip("Music/theme", 40);
    auto& manager = CreateManager();
    Platform::ConsoleCapture console;
    manager.PlayMusic(nullptr, "Music/theme");
    EXPECT_TRUE(RunUntil([&] { return manager.IsMusicPlaying(); }, 10));
    EXPECT_EQ("theme", PlayingMusic());

    manager.PlayMusic(nullptr, "Music/none");
    EXPECT_TRUE(RunUntil([&] { return !manager.IsMusicLoading(); }, 10));
    EXPECT_EQ(1u, console.Count(std::string(MusicFailed) + "Music/none"));
    // A failed load leaves the current music alone: the old track is still playing after the
    // request for "Music/none" has ended.
    EXPECT_EQ("theme", PlayingMusic());
}
