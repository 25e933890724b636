#pragma once
// The sound library's manager of music and effects.
//
// Sections: set-up, volume and mute, music, effects and voice, mode, state for tools and tests.
// Bodies: SoundTovikger.cpp (set-up, volume, effects), SoundTovikgerMusic.cpp (switching and
// playlists), SoundTovikgerLoading.cpp (loading clips by path).
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/ComponentSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Disposable.h"
#include "platform/core/Event.h"
#include "platform/runtime/AsyncSemaphore.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/ObjectRef.h"
#include "services/audio/DuckType.h"
#include "services/audio/IMusicLoader.h"
#include "services/audio/PlayMode.h"
#include "services/audio/PlayingOrder.h"
#include "services/audio/SoundTovikgerSetup.h"

namespace Tovik::Audio {

/// One long-lived component: two music sources that cross-fade into each other, a plain effects
/// source and two ducking effect sources, over a mixer whose volumes are decibel parameters.
/// The first instance becomes Instance and survives scene loads. Nothing here throws to callers:
/// failures are logged on the engine console. Main thread; the path forms return at once and go
/// on asynchronously on the main loop.
///
/// Music loads run one at a time. A newer music request (a path to play, a playlist track, a
/// direct clip or StopMusic) cancels the pending one, even while it waits for its turn, so an
/// older clip never starts after a newer request.
class SoundTovikger final : public ComponentSingleton<SoundTovikger>, public Platform::IDisposable {
public:
    using ClipPtr = std::shared_ptr<Platform::AudioClip>;
    using Owner = Platform::ObjectRef<Platform::Component>;
    using Playlist = std::vector<std::string>;

    static constexpr const char* MasterVolumeParameter = "MasterVolume";
    static constexpr const char* BgmVolumeParameter = "BgmVolume";
    static constexpr const char* SfxVolumeParameter = "SfxVolume";
    static constexpr const char* MixerResourceName = "AudioMixer";

    SoundTovikger() = default;
    explicit SoundTovikger(SoundTovikgerSetup setup);
    ~SoundTovikger() override;

    // ---- set-up
    Platform::AudioMixer* Mixer() const { return _mixer.get(); }
    Platform::AudioListener* Listener() const { return _listener.Get(); }
    std::shared_ptr<Platform::AudioMixerGroup> MusicGroup() const { return FindGroup("Master/BGM/MusicAdd"); }
    std::shared_ptr<Platform::AudioMixerGroup> SfxGroup() const { return FindGroup("Master/SFX/Effects"); }
    std::shared_ptr<Platform::AudioMixerGroup> SfxDuckMusicGroup() const { return FindGroup("Master/SFX/FadeBgm"); }
    std::shared_ptr<Platform::AudioMixerGroup> SfxDuckAllGroup() const { return FindGroup("Master/SFX/FadeAll"); }
    float TransitionTime() const { return _transitionTime; }
    void SetTransitionTime(float seconds) { _transitionTime = seconds; }
    /// Either music source is playing.
    bool IsMusicPlaying() const;
    bool ContinueAudioOnPause() const { return _continueAudioOnPause; }
    /// Every source ignores the listener pause exactly when this is on.
    void SetContinueAudioOnPause(bool value);
    /// The engine's global listener pause.
    bool AudioPaused() const { return Platform::AudioListener::IsPaused(); }
    void SetAudioPaused(bool paused) { Platform::AudioListener::SetPaused(paused); }
    /// Replaces the clip loader; null is ignored.
    void SetMusicLoader(std::shared_ptr<IMusicLoader> musicLoader);
    const std::shared_ptr<IMusicLoader>& MusicLoader() const { return _musicLoader; }

    // ---- volume (0..1, stored as value * 100 - 80 dB) and mute
    // Without a mixer writes only keep the requested value and reads give 0.8 (0 dB).
    float MasterVolume() const;
    void SetMasterVolume(float value);
    float BgmVolume() const;
    /// Kept for unmuting; written to the mixer unless music is muted.
    void SetBgmVolume(float value);
    float SfxVolume() const;
    void SetSfxVolume(float value);
    bool MuteMusic() const { return _muteMusic; }
    /// Muting also leaves the playing mode, so a muted manager does not move its playlist on.
    void SetMuteMusic(bool mute);
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute);

    // ---- music
    /// Plays one clip looped, ending any playlist.
    void PlayMusic(ClipPtr clip);
    /// Loads `path` as music, then plays it looped.
    void PlayMusic(Owner owner, const std::string& path);
    /// `first` then the playlist: with `firstTrackIsIntro` the first track plays once before
    /// the playlist; otherwise it joins the playlist's front.
    void PlayMusic(Owner owner, bool firstTrackIsIntro, const std::string& first, const Playlist& playlist);
    /// With `firstTrackIsIntro` entry 0 plays once before the rest; one entry plays looped.
    void PlayMusic(Owner owner, bool firstTrackIsIntro, const Playlist& playlist);
    void PlayMusic(Owner owner, PlayingOrder playingOrder, bool firstTrackIsIntro, const std::string& first,
                   const Playlist& playlist);
    void PlayMusic(Owner owner, PlayingOrder playingOrder, bool firstTrackIsIntro, const Playlist& playlist);
    void StopMusic();
    void Lowpass(bool enable);

    // ---- effects and voice
    /// Once, overlapping; refused while MaxSameSoundsCount plays of the clip are still sounding.
    void PlaySfx(ClipPtr clip, DuckType duck = DuckType::None);
    void PlaySfx(Owner owner, const std::string& path, DuckType duck = DuckType::None);
    /// On the duck-music source, replacing what it played; after `delay` seconds when positive.
    void PlayVoice(ClipPtr clip, float delay = 0);
    void PlayVoice(Owner owner, const std::string& path);
    void StopVoice();
    void StopSfx();

    // ---- mode (atomic)
    PlayMode GetMode() const { return _modeFlags.load(); }
    void SetMode(PlayMode mode) { _modeFlags.store(mode); }
    void AddMode(PlayMode mode);
    void RemoveMode(PlayMode mode);

    /// Once: stops loads in flight, forgets effect timings and the playlist. Also on destroy.
    void Dispose() override;
    bool IsDisposed() const { return _isDisposed; }

    /// Raised when the playlist must move to its next track.
    Platform::Event<> PlaylistTrackChange;

    // ---- state for tools and tests
    /// Music loads started and not yet ended (waiting for their turn included).
    int MusicLoadsInFlight() const { return _musicLoads->load(); }
    bool IsMusicLoading() const { return MusicLoadsInFlight() > 0; }
    Playlist PlaylistEntries() const;
    int PlaylistPointer() const;
    PlayingOrder PlaylistPlayingOrder() const { return _playlistPlayingOrder; }
    /// The music source that plays (or last played) the current track.
    Platform::AudioSource* CurrentMusicSource() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct ClipLoad {
        ClipPtr clip;
        bool canceled = false;
    };
    /// A playlist entry as it was when read, so a load can tell whether its playlist still holds.
    struct TrackRef {
        Owner owner;
        std::string path;
        std::uint64_t generation = 0;
    };

    // set-up
    void FillMixerData();
    bool ValidateSources() const;
    void ConfigureSources();
    std::shared_ptr<Platform::AudioMixerGroup> FindGroup(const std::string& path) const;
    std::vector<Platform::AudioSource*> PresentSources() const;
    // volume
    void WriteVolume(const char* parameter, float value);
    float ReadVolume(const char* parameter) const;
    // effects
    bool CheckSameSoundLimit(const Platform::AudioClip& clip);
    void CleanupSfxTimings(double now);
    Platform::Task<void> LoadAndPlaySfxAsync(Owner owner, std::string path, DuckType duck, bool asVoice);
    // music switching
    void PlayMusicClip(const ClipPtr& clip);
    Platform::AudioSource* OtherMusicSource() const;
    Platform::AudioMixerSnapshot* SnapshotOf(bool firstSource, bool lowpass) const;
    void ScheduleStopOf(Platform::ObjectRef<Platform::AudioSource> previous);
    Platform::Task<void> LoadAndPlayMusicAsync(Owner owner, std::string path);
    Platform::Task<void> PlayIntroThenPlaylistAsync(Owner owner, std::string intro, Playlist playlist);
    // playlists
    void StartPlaylist(Owner owner, Playlist list, bool startAfterCurrentTrack);
    void ClearPlaylist();
    void SetMusicLoop(bool loop);
    void SubscribeTrackChange();
    void UnsubscribeTrackChange();
    bool ShouldChangeTrack() const;
    Platform::Task<void> ChangeTrackAsync();
    void PrepareNextTrack();
    TrackRef TrackAtPointerLocked() const;
    void LoadAhead(const TrackRef& track);
    Platform::Task<void> LoadAheadAsync(TrackRef track);
    void OnTrackLoadFailed(std::uint64_t generation);
    void AdvancePointerLocked();
    void ReshuffleAvoidingLocked(const std::string& last);
    // loading
    Platform::Task<ClipLoad> GetClipAsync(Owner owner, std::string path, bool isMusic);
    Platform::Task<ClipLoad> LoadMusicAsync(Owner owner, std::string path);
    Platform::Task<ClipLoad> LoadWithRetriesAsync(Owner owner, std::string path, bool isMusic,
                                                  Platform::CancellationToken request);
    Platform::CancellationToken GetCancellationToken(bool isMusic);
    Platform::CancellationToken BeginMusicRequest();
    void CancelMusicRequests();

    std::shared_ptr<Platform::AudioMixer> _mixer;
    Platform::ObjectRef<Platform::AudioListener> _listener;
    Platform::ObjectRef<Platform::AudioSource> _musicSource1;
    Platform::ObjectRef<Platform::AudioSource> _musicSource2;
    Platform::ObjectRef<Platform::AudioSource> _sfxSource;
    Platform::ObjectRef<Platform::AudioSource> _duckBgmSource;
    Platform::ObjectRef<Platform::AudioSource> _duckAllSource;
    float _transitionTime = 1.5f;
    float _lowpassTime = 0.4f;
    PlayingOrder _playlistPlayingOrder = PlayingOrder::Default;
    int _maxSameSoundsCount = 3;
    bool _continueAudioOnPause = true;
    float _sfxTimingsCleanupThreshold = 60;
    float _loadingTimeout = 30;
    float _musicRetryDelay = 5;
    int _maxLoadAttempts = 3;
    std::string _music1SnapshotName = "Music1";
    std::string _music2SnapshotName = "Music2";
    std::string _music1LowSnapshotName = "Music1Lowpass";
    std::string _music2LowSnapshotName = "Music2Lowpass";
    Platform::AudioMixerSnapshot* _music1Snapshot = nullptr;
    Platform::AudioMixerSnapshot* _music2Snapshot = nullptr;
    Platform::AudioMixerSnapshot* _music1LowSnapshot = nullptr;
    Platform::AudioMixerSnapshot* _music2LowSnapshot = nullptr;
    std::shared_ptr<IMusicLoader> _musicLoader;
    // Shared with the loads that wait on it, so a wait outliving the manager stays valid.
    std::shared_ptr<Platform::AsyncSemaphore> _musicLoadingSemaphore = std::make_shared<Platform::AsyncSemaphore>(1, 1);
    mutable std::mutex _playlistLock;
    // A counter, not a flag: loads overlap while a newer one waits for an older one to give up.
    // Shared so a load's frame can count itself out even after the manager is gone.
    std::shared_ptr<std::atomic<int>> _musicLoads = std::make_shared<std::atomic<int>>(0);
    std::optional<Platform::CancellationTokenSource> _sfxCancellationSource;
    std::optional<Platform::CancellationTokenSource> _musicCancellationSource;
    std::optional<Platform::CancellationTokenSource> _musicRequestSource;  // the latest music request
    Platform::RoutineHandle _transitionAwaiter;
    Platform::Subscription _trackChangeListener;
    // Guarded by _playlistLock.
    Playlist _playlist;
    int _playlistPointer = 0;
    Owner _playlistOwner;
    ClipPtr _nextPlaylistTrack;
    std::uint64_t _playlistGeneration = 0;  // tells a load's playlist from a newer one
    int _failedTrackLoads = 0;
    double _nextTrackAttemptTime = 0;  // unscaled time before which a failed entry is not retried

    std::atomic<PlayMode> _modeFlags{PlayMode::Silence};
    bool _activeFirstMusicSource = false;
    bool _lowpass = false;
    bool _muteMusic = false;
    bool _muteSfx = false;
    float _cachedBgmVolume = 0.8f;
    float _cachedSfxVolume = 0.8f;
    std::mutex _sfxTokenLock;
    std::mutex _sfxTimingsLock;
    std::map<std::string, std::deque<double>> _limitedSfxTimings;
    double _lastCleanupTime = 0;
    bool _isDisposed = false;
};

}  // namespace Tovik::Audio

PLATFORM_TYPE_NAME(Tovik::Audio::SoundTovikger, "Tovik.Audio.SoundTovikger")
