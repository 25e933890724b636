/*
 * Checks which music track plays, on which of the two music sources, and when the manager moves to
 * the next one. Single clips cross-fade between the sources through mixer snapshots, while
 * playlists let each track run out and then start another. The fixture builds a manager whose
 * loader answers at once, so the timing comes from clip lengths and frames rather than from
 * loading. Playlist tests then step frame by frame and record the order in which tracks start.
 */
#include <gtest/gtest.h>

#include <set>

#include "SoundTestSupport.h"
#include "services/audio/SoundTovikger.h"

using namespace Tovik::Audio;
using SoundTestSupport::Clip;
using SoundTestSupport::ScriptedLoader;

namespace {

class SoundTovikgerMusicTest : public SoundTestSupport::SoundTest {
protected:
    /// A manager whose loader answers each path at once with a clip of `length` seconds.
    SoundTovikger& ManagerWithTracks(const std::vector<std::string>& paths, float length) {
        // Each call makes a new loader, so call counts start at zero for a test or case that
        // builds its own manager.
        _loader = std::make_shared<ScriptedLoader>();
        for (const auto& path : paths) _loader->immediate[path] = Clip(path, length);
        return CreateManager(_loader);
    }

    // Consecutive tracks may use different sources, so only the sum of both play counts shows that
    // a new track has started.
    int Starts() const { return Music1().PlayCount() + Music2().PlayCount(); }

    /// Names of the tracks started within `seconds`, in order.
    std::vector<std::string> TracksStartedWithin(double seconds) {
        // Compares the number of starts seen so far with the current total after each frame and
        // notes the playing track for each new start. The count begins at 0, so a track started
        // before the call is recorded first. It expects at most one start not yet noted, since two
        // would both be given the name of the track playing now.
        std::vector<std::string> tracks;
        int seen = 0;
        auto note = [&] {
            for (; seen < Starts(); ++seen) tracks.push_back(PlayingMusic());
        };
        note();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            RunFrames(1);
            note();
        }
        return tracks;
    }

    std::shared_ptr<ScriptedLoader> _loader;
};

}  // namespace

TEST_F(SoundTovikgerMusicTest, ANewClipCrossFadesToTheOtherSource) {
    auto& manager = CreateManager();
    auto first = Clip("first", 100);
    auto second = Clip("second", 100);
    manager.PlayMusic(first);
    EXPECT_TRUE(Music1().IsPlaying());
    EXPECT_TRUE(Music1().Loop());
    EXPECT_EQ("Music1", manager.Mixer()->TargetSnapshot()->Name());
    EXPECT_EQ(PlayMode::PlayingMusic, manager.GetMode());

    manager.PlayMusic(second);
    EXPECT_EQ(&Music2(), manager.CurrentMusicSource());
    EXPECT_EQ("Music2", manager.Mixer()->TargetSnapshot()->Name());
    // The old source must still sound at 1.4 seconds and be stopped by 1.6, so the end of the fade
    // is pinned between the two without depending on an exact frame.
    Advance(1400);
    EXPECT_TRUE(Music1().IsPlaying()) << "the old track fades out for the transition time";
    Advance(200);
    EXPECT_FALSE(Music1().IsPlaying());
    EXPECT_TRUE(Music2().IsPlaying());
}

TEST_F(SoundTovikgerMusicTest, TheClipAlreadyPlayingIsNeitherRestartedNorFaded) {
    auto& manager = CreateManager();
    auto track = Clip("track", 100);
    manager.PlayMusic(track);
    Advance(2000);
    // Two seconds is past the end of the fade. A repeated request that began a new transition
    // would change this progress, and one that restarted the clip would put its time back to 0.
    const float progress = manager.Mixer()->TransitionProgress();
    manager.PlayMusic(track);
    EXPECT_EQ(1, Music1().PlayCount());
    EXPECT_FALSE(Music2().IsPlaying());
    EXPECT_EQ(&Music1(), manager.CurrentMusicSource());
    EXPECT_EQ(progress, manager.Mixer()->TransitionProgress()) << "no new transition";
    EXPECT_NEAR(2.0, Music1().Time(), 1e-3);
}

TEST_F(SoundTovikgerMusicTest, LowpassPicksTheCurrentSourcesVariant) {
    auto& manager = CreateManager();
    manager.PlayMusic(Clip("a", 100));
    manager.Lowpass(true);
    EXPECT_EQ("Music1Lowpass", manager.Mixer()->TargetSnapshot()->Name());
    // The lowpass setting outlives a track change: the new clip moves to the second source, and
    // the snapshot follows it there in its lowpass form.
    manager.PlayMusic(Clip("b", 100));
    EXPECT_EQ("Music2Lowpass", manager.Mixer()->TargetSnapshot()->Name());
    manager.Lowpass(false);
    EXPECT_EQ("Music2", manager.Mixer()->TargetSnapshot()->Name());
}

TEST_F(SoundTovikgerMusicTest, ADefaultPlaylistPlaysItsTracksInTurnAndStartsAgain) {
    auto& manager = ManagerWithTracks({"A", "B", "C"}, 2);
    manager.PlayMusic(nullptr, PlayingOrder::Default, false, {"A", "B", "C"});
    // The combined mode holds both the playlist bit and the playing bit. Looping must be off,
    // because a looped track would never end and the next one would never be due.
    EXPECT_EQ(PlayMode::NeedMusicSwitch, manager.GetMode());
    EXPECT_FALSE(Music1().Loop());
    // Two-second tracks start at about 0, 2, 4 and 6 seconds, so 6.5 seconds shows three tracks
    // and the return to the first.
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "A"}), TracksStartedWithin(6.5));
}

TEST_F(SoundTovikgerMusicTest, AnIntroPlaysOnceThenThePlaylistTrackLoadedAhead) {
    auto& manager = ManagerWithTracks({"Intro", "A", "B"}, 2);
    manager.PlayMusic(nullptr, true, "Intro", {"A", "B"});
    EXPECT_EQ("Intro", PlayingMusic());
    EXPECT_FALSE(manager.CurrentMusicSource()->Loop()) << "the intro is not looped";
    EXPECT_EQ(1u, _loader->CallsFor("A")) << "the first playlist track is loaded while the intro plays";
    EXPECT_EQ((std::vector<std::string>{"Intro", "A", "B", "A"}), TracksStartedWithin(6.5));
    // The first load of "A" was made ahead, during the intro, and was used when the intro ended.
    // The second belongs to the next pass, so no load was wasted.
    EXPECT_EQ(2u, _loader->CallsFor("A"));
}

// With two entries, a pass that began with the track that ended the last pass would play it twice
// running. About 12 one-second tracks cover several such joins, and the lower bound of 10 leaves
// room for frames spent on switching.
TEST_F(SoundTovikgerMusicTest, AShuffledPairAlternatesAcrossPasses) {
    auto& manager = ManagerWithTracks({"A", "B"}, 1);
    manager.PlayMusic(nullptr, PlayingOrder::Shuffle, false, {"A", "B"});
    auto tracks = TracksStartedWithin(12.5);
    ASSERT_GE(tracks.size(), 10u);
    for (std::size_t i = 1; i < tracks.size(); ++i) EXPECT_NE(tracks[i - 1], tracks[i]) << "track " << i;
}

TEST_F(SoundTovikgerMusicTest, ARandomPlaylistNeverRepeatsTheTrackJustPlayed) {
    struct Case {
        const char* name;
        std::vector<std::string> playlist;
        std::size_t distinct;
    };
    // A single entry has no alternative and must be allowed to repeat. With three entries no track
    // may follow itself, and each has to turn up at some point.
    const Case cases[] = {{"one entry after an intro", {"A"}, 1}, {"three entries", {"A", "B", "C"}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test body, so the loop is reset to keep the first case's manager
        // out of the second.
        Platform::FrameLoop::Reset();
        auto& manager = ManagerWithTracks({"Intro", "A", "B", "C"}, 1);
        manager.PlayMusic(nullptr, PlayingOrder::Random, true, "Intro", c.playlist);
        auto tracks = TracksStartedWithin(15.5);
        ASSERT_GE(tracks.size(), 12u);
        EXPECT_EQ("Intro", tracks.front());
        // The intro is not part of the playlist. Left in, it would raise the number of distinct
        // tracks by one.
        tracks.erase(tracks.begin());
        if (c.playlist.size() > 1)
            for (std::size_t i = 1; i < tracks.size(); ++i) EXPECT_NE(tracks[i - 1], tracks[i]) << "track " << i;
        else
            EXPECT_EQ(0, manager.PlaylistPointer());
        EXPECT_EQ(c.distinct, std::set<std::string>(tracks.begin(), tracks.end()).size());
    }
}

// A list of one without an intro is turned into a plain looped track: the shuffle order has no
// effect, no playlist is stored, and the playlist bit stays off.
TEST_F(SoundTovikgerMusicTest, AOneEntryPlaylistIsASingleLoopedTrack) {
    auto& manager = ManagerWithTracks({"A"}, 1);
    manager.PlayMusic(nullptr, PlayingOrder::Shuffle, false, {"A"});
    EXPECT_EQ("A", PlayingMusic());
    EXPECT_TRUE(manager.CurrentMusicSource()->Loop());
    EXPECT_EQ(PlayMode::PlayingMusic, manager.GetMode());
    EXPECT_TRUE(manager.PlaylistEntries().empty());
}

TEST_F(SoundTovikgerMusicTest, AMutedManagerHoldsItsPlaylistUntilUnmuted) {
    auto& manager = ManagerWithTracks({"A", "B"}, 1);
    manager.PlayMusic(nullptr, false, std::vector<std::string>{"A", "B"});
    manager.SetMuteMusic(true);
    // "A" started before the mute and lasts one second, so "B" would be due well within these
    // three seconds. Its absence shows that the playlist is held, and it starts within two frames
    // of unmuting.
    EXPECT_EQ((std::vector<std::string>{"A"}), TracksStartedWithin(3));
    EXPECT_FALSE(manager.IsMusicPlaying());
    manager.SetMuteMusic(false);
    RunFrames(2);
    EXPECT_EQ("B", PlayingMusic());
}

TEST_F(SoundTovikgerMusicTest, StoppingSilencesBothSourcesAndEndsThePlaylist) {
    auto& manager = ManagerWithTracks({"A", "B"}, 1);
    manager.PlayMusic(nullptr, false, std::vector<std::string>{"A", "B"});
    manager.StopMusic();
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_EQ(nullptr, Music1().Clip());
    EXPECT_EQ(nullptr, Music2().Clip());
    EXPECT_TRUE(manager.PlaylistEntries().empty());
    // The playlist bit stays set, so it alone does not mean that tracks will follow. The emptied
    // list and the cleared playing bit go with it, and three seconds, three times a track's
    // length, bring no new start.
    EXPECT_EQ(PlayMode::PlaylistActive, manager.GetMode()) << "only the playing bit is cleared";
    const int starts = Starts();
    Loop().RunFor(3000);
    EXPECT_EQ(starts, Starts());
}

TEST_F(SoundTovikgerMusicTest, ASingleTrackEndsAPlaylist) {
    auto& manager = ManagerWithTracks({"A", "B", "Single"}, 1);
    manager.PlayMusic(nullptr, false, std::vector<std::string>{"A", "B"});
    manager.PlayMusic(nullptr, "Single");
    EXPECT_EQ("Single", PlayingMusic());
    EXPECT_TRUE(manager.CurrentMusicSource()->Loop());
    EXPECT_EQ(PlayMode::PlayingMusic, manager.GetMode());
    const int starts = Starts();
    // Four seconds is four times the clip's length. An active playlist would have switched by
    // then, whereas a loop goes on without raising the play count.
    Loop().RunFor(4000);
    EXPECT_EQ(starts, Starts()) << "looped, never replaced";
    EXPECT_EQ("Single", PlayingMusic());
}
