// The feedback library: sounds with their haptic pulse after a delay, plays that wait for the
// previous one, random list slots, the map's and levels' music and its fade-out.
#include "economy/FeedbacksLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "platform/audio/AudioResources.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/Resources.h"
#include "services/audio/SoundTestSupport.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using Tovik::Audio::PlayingOrder;
using Wendax::HapticFeedbackType;

// The faulty slots are deliberate: the clip of _taskDone is never registered, and _wallpapers
// holds text instead of a list. Only _boxOpen has a delay, so the other haptics are due at once.
constexpr const char* LibraryJson = R"({
  "_homeMusicList": ["home_1", "home_2", "home_3"],
  "_musicList": ["level_1", "level_2", "level_3"],
  "_localMusicTheme": "theme",
  "_boxOpen": {"_sfx": "Audio/Sfx/box_open", "_duckType": 1, "_hapticFallback": 2, "_baseDelay": 0.2},
  "_taskDone": {"_sfx": "Audio/Sfx/no_such_clip", "_hapticFallback": 6},
  "_cleanDirt": {"_sfx": "Audio/Sfx/sponge", "_hapticFallback": 9},
  "_stuffSnaps": [{"_sfx": "Audio/Sfx/snap_a"}, {"_sfx": "Audio/Sfx/snap_b"}],
  "_wallpapers": "not a list"
})";

class FeedbacksLibraryTest : public SoundTestSupport::SoundTest {
protected:
    // Clips and library text are registered before anything asks for the library, and the host
    // with its haptic service is attached before the sound manager is created.
    void SetUp() override {
        SoundTest::SetUp();
        for (const auto* path : {"Audio/Sfx/box_open", "Audio/Sfx/snap_a", "Audio/Sfx/snap_b"})
            Platform::AudioResources::RegisterClip(path, 0.5f);
        // The second argument is the clip's length in seconds. The sponge's 0.8 decides how many
        // plays fit into the two seconds of the waiting test.
        Platform::AudioResources::RegisterClip("Audio/Sfx/sponge", 0.8f);
        Platform::Resources::RegisterText("FeedbacksLibrary", LibraryJson);
        auto builder = Vornis::AppHost::CreateDefault();
        // Binds the recording service under the interface, so pulses sent by the library end up in
        // _haptics, where the tests read them.
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
            .SetImplementationInstance(std::static_pointer_cast<Wendax::IHapticService>(_haptics))
            .ExclusivelyBindTo<Wendax::IHapticService>()
            .AsSingleton();
        _host = builder->Build();
        Vornis::AppHost::AttachAppHost(_host);
        _loader = std::make_shared<SoundTestSupport::ScriptedLoader>();
        for (const auto* track : {"home_1", "home_2", "home_3", "level_1", "level_2", "level_3", "theme", "solo"})
            _loader->immediate[track] = SoundTestSupport::Clip(track, 100.0f);
        CreateManager(_loader);
        RunFrames(1);
        // The check reads the field each time it is called, so a test can switch the bundle on or
        // off between two plays.
        Game::FeedbacksLibrary::SetMusicBundleCheck([this] { return musicDownloaded; });
    }
    // Asks for the instance on each call and keeps nothing. The library is first read when a test
    // calls this, which lets a test replace the registered text beforehand.
    Game::FeedbacksLibrary& Library() { return *Game::FeedbacksLibrary::Instance(); }

    std::shared_ptr<ScreensTests::RecordingHaptics> _haptics = std::make_shared<ScreensTests::RecordingHaptics>();
    std::shared_ptr<Vornis::IAppHost> _host;
    std::shared_ptr<SoundTestSupport::ScriptedLoader> _loader;
    bool musicDownloaded = true;
};

// The delay is 0.2 s of game time. After 150 ms it is still running, the 200 ms at time scale 0
// add nothing, and the next 100 ms bring it to 250 ms, past the delay.
TEST_F(FeedbacksLibraryTest, TheSoundPlaysAtOnceAndTheHapticAfterItsDelayOnScaledTime) {
    auto* feedback = Library().BoxOpen();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->_duckType, Tovik::Audio::DuckType::MusicOnly);
    // Counted on the ducking source because _duckType 1 reads as MusicOnly; a feedback without a
    // duck type is counted on the plain effects source, as the sponge test does.
    const int before = DuckBgm().OneShotCount();
    feedback->Play(nullptr, true);
    EXPECT_EQ(DuckBgm().OneShotCount(), before + 1);
    EXPECT_TRUE(_haptics->feedback.empty());
    Advance(150);
    EXPECT_TRUE(_haptics->feedback.empty());
    Platform::FrameLoop::Instance().SetTimeScale(0.0f);
    Advance(200);
    EXPECT_TRUE(_haptics->feedback.empty()) << "paused game time holds the pulse back";
    Platform::FrameLoop::Instance().SetTimeScale(1.0f);
    Advance(100);
    EXPECT_EQ(_haptics->feedback, std::vector<HapticFeedbackType>{HapticFeedbackType::LightImpact});

    // Without haptics only the sound; a silent feedback (its clip is missing) only the haptic.
    feedback->Play(nullptr, false);
    // 300 ms is longer than the 0.2 s delay, so a pulse wrongly scheduled by this play would have
    // arrived by now.
    Advance(300);
    EXPECT_EQ(_haptics->feedback.size(), 1u);
    // No time is advanced after this call: the slot has no delay, so its pulse must be there
    // immediately, even though there is no clip to play.
    Library().TaskDone()->Play(nullptr, true);
    EXPECT_EQ(_haptics->feedback.back(), HapticFeedbackType::Success);
}

TEST_F(FeedbacksLibraryTest, PlayIfNotPlayingWaitsForTheClipToEnd) {
    auto* sponge = Library().CleanDirt();
    const int before = Sfx().OneShotCount();
    // Of the 100 calls only those that find the clip finished start it again: at 0, 0.8 and 1.6 s,
    // which makes three plays. The next would be due at 2.4 s, after the loop. The haptic follows
    // the plays, not the calls.
    for (int frame = 0; frame < 100; ++frame) {  // 100 frames of 20 ms: 2 s
        sponge->PlayIfNotPlaying();
        Advance(20);
    }
    EXPECT_EQ(Sfx().OneShotCount() - before, 3);
    EXPECT_EQ(_haptics->feedback.size(), 3u);
}

TEST_F(FeedbacksLibraryTest, ListSlotsPickAMemberAndBadSlotsAreEmpty) {
    std::set<std::string> picked;
    // Each access draws again from the list. With two equally likely members, the chance that 40
    // draws miss one of them is about 1 in 2^39, so the test does not fail by bad luck.
    for (int i = 0; i < 40; ++i) picked.insert(Library().StuffSnaps()->_sfx->Name());
    EXPECT_EQ(picked, (std::set<std::string>{"snap_a", "snap_b"}));
    // Three kinds of gap: a slot of the wrong kind and a slot that is absent both give null, while
    // a slot whose clip cannot be found gives a feedback with a null sound.
    EXPECT_EQ(Library().Wallpapers(), nullptr);
    EXPECT_EQ(Library().OpenDoors(), nullptr);
    EXPECT_EQ(Library().TaskDone()->_sfx, nullptr);
}

// Numbers that no member can hold, or members of another kind, never reach a conversion.
TEST_F(FeedbacksLibraryTest, NumbersOutOfRangeOrOfAnotherKindAreLoggedWithTheirPathAndKeepTheirDefaults) {
    // Replaces the text from SetUp, which works because the library has not been asked for yet.
    // The large numbers exceed a 32-bit integer or a float (whose maximum is about 3.4e38), 1.5 is
    // not a whole number, and "strong" is no number at all.
    Platform::Resources::RegisterText("FeedbacksLibrary", R"({
      "_boxOpen": {"_sfx": "Audio/Sfx/box_open", "_duckType": 7777773964, "_hapticFallback": 1e10, "_baseDelay": 1e300},
      "_taskDone": {"_hapticFallback": "strong", "_customImpact": {"Amplitude": 1e40, "Frequency": 2}},
      "_stuffSnaps": [{"_sfx": "Audio/Sfx/snap_a", "_duckType": 1.5}]
    })");
    // Must exist before the first Library() call, since the messages are written while the text is
    // being read.
    Platform::ConsoleCapture log;
    auto* box = Library().BoxOpen();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->_sfx, nullptr) << "the rest of the feedback is read";
    EXPECT_EQ(box->_duckType, Tovik::Audio::DuckType::None);
    EXPECT_EQ(box->_hapticFallback, HapticFeedbackType::None);
    EXPECT_EQ(box->_baseDelay, 0.0f);
    EXPECT_EQ(Library().TaskDone()->_customImpact.Frequency, 2.0f);
    // The snap list is never touched by this test, yet its message is expected too: the whole text
    // is read on first use, not slot by slot. The path includes the list index, and each member is
    // reported exactly once.
    for (const char* path : {"_boxOpen._duckType", "_boxOpen._hapticFallback", "_boxOpen._baseDelay", "_taskDone._hapticFallback",
                             "_taskDone._customImpact.Amplitude", "_stuffSnaps[0]._duckType"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(log.Count(std::string("FeedbacksLibrary: Cannot read member '") + path + "'"), 1u);
    }
}

TEST_F(FeedbacksLibraryTest, MusicFollowsTheCompletedLevelsAndTheMusicBundle) {
    struct Case {
        const char* name;
        bool downloaded;
        bool home;
        std::int32_t levels;
        std::vector<std::string> playlist;
        PlayingOrder order;
        std::string playing;
    };
    // At home the order is fixed up to one completed level and shuffled from two on. In a level, 0
    // starts at the first track, 1 starts at the second and wraps round to level_1, and 5
    // shuffles. The last column counts only where the playlist is empty.
    const std::vector<Case> cases = {
        {"home, new player", true, true, 1, {"home_1", "home_2", "home_3"}, PlayingOrder::Default, ""},
        {"home, later", true, true, 2, {"home_1", "home_2", "home_3"}, PlayingOrder::Shuffle, ""},
        {"first level", true, false, 0, {"level_1", "level_2", "level_3"}, PlayingOrder::Default, ""},
        {"second level", true, false, 1, {"level_2", "level_3", "level_1"}, PlayingOrder::Default, ""},
        {"later levels", true, false, 5, {"level_1", "level_2", "level_3"}, PlayingOrder::Shuffle, ""},
        {"home without the bundle", false, true, 5, {}, PlayingOrder::Default, "theme"},
        {"level without the bundle", false, false, 5, {}, PlayingOrder::Default, "theme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the previous row's music and sets transition and volume to values the library does
        // not use, so the two checks at the end prove that every start sets both itself.
        _manager->StopMusic();
        _manager->SetTransitionTime(0.0f);
        _manager->SetBgmVolume(0.3f);
        musicDownloaded = c.downloaded;
        if (c.home) Library().PlayHomeMusicList(c.levels);
        else Library().PlayLevelBgMusic(c.levels);
        RunFrames(2);
        if (!c.playlist.empty()) {
            auto entries = _manager->PlaylistEntries();
            // A shuffled list holds the same tracks in an order of its own.
            if (c.order == PlayingOrder::Shuffle) std::sort(entries.begin(), entries.end());
            EXPECT_EQ(entries, c.playlist);
            EXPECT_EQ(_manager->PlaylistPlayingOrder(), c.order);
        } else {
            EXPECT_EQ(PlayingMusic(), c.playing);
        }
        EXPECT_FLOAT_EQ(_manager->TransitionTime(), Game::FeedbacksLibrary::MusicTransitionTime);
        EXPECT_NEAR(_manager->BgmVolume(), Game::FeedbacksLibrary::MusicVolume, 1e-4f);
    }
}

// One completed level starts a list at its second track, which a list of one does not have; the
// start must wrap round to the only track.
TEST_F(FeedbacksLibraryTest, ALevelListOfOneTrackPlaysItFromTheStart) {
    Library()._musicList = {"solo"};
    Library().PlayLevelBgMusic(1);
    RunFrames(2);
    EXPECT_EQ(PlayingMusic(), "solo");
}

TEST_F(FeedbacksLibraryTest, AnOwnPlaylistKeepsItsTransitionAndFadingOutStopsAndRestoresTheVolume) {
    // The transition passed here must survive; the library's own music calls would set
    // MusicTransitionTime instead.
    Library().PlayBgMusicPlaylist({"level_3", "level_1"}, PlayingOrder::Random, 0.25f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(_manager->TransitionTime(), 0.25f);
    EXPECT_EQ(_manager->PlaylistPlayingOrder(), PlayingOrder::Random);
    ASSERT_TRUE(_manager->IsMusicPlaying());

    // After 250 of 500 ms the volume has dropped but the music still plays. By 550 ms the fade is
    // over: the music stops and the volume returns to 0.8, since the next track would otherwise
    // start at the faded level.
    Library().FadeOutBgMusic(0.5f);
    Advance(250);
    EXPECT_LT(_manager->BgmVolume(), 0.8f);
    EXPECT_TRUE(_manager->IsMusicPlaying());
    Advance(300);
    RunFrames(1);
    EXPECT_FALSE(_manager->IsMusicPlaying());
    EXPECT_NEAR(_manager->BgmVolume(), 0.8f, 1e-4f);
}

TEST_F(FeedbacksLibraryTest, AButtonClickAndALightTapReachTheHapticService) {
    // No time is advanced, so both pulses must be sent within the calls themselves.
    Library().SimulateButtonClick();
    Library().PlayHaptic_LightImpact();
    EXPECT_EQ(_haptics->feedback, (std::vector<HapticFeedbackType>{HapticFeedbackType::LightImpact, HapticFeedbackType::LightImpact}));
}

}  // namespace
