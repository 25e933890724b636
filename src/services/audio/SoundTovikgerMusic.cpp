// SoundTovikger: switching music between the two sources, and playlists.
#include <algorithm>
#include <exception>

#include "framework/ArrayExtensions.h"
#include "framework/Random.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "services/audio/SoundTovikger.h"

namespace Tovik::Audio {
namespace {

using Platform::AudioSource;
using Platform::ObjectRef;

// The retry times of the playlist are written and compared on this clock, so both sides have to
// use it. The cross-fade deadline in ScheduleStopOf runs on Platform::Clock instead, and the two
// must not be mixed.
double UnscaledNow() { return Platform::FrameLoop::Instance().UnscaledTime(); }

}  // namespace

// ---- switching

AudioSource* SoundTovikger::CurrentMusicSource() const {
    return _activeFirstMusicSource ? _musicSource1.Get() : _musicSource2.Get();
}

AudioSource* SoundTovikger::OtherMusicSource() const {
    return _activeFirstMusicSource ? _musicSource2.Get() : _musicSource1.Get();
}

// Can return null when a snapshot is not set. PlayMusicClip then falls back from the lowpass
// variant to the plain one, while Lowpass starts no transition.
Platform::AudioMixerSnapshot* SoundTovikger::SnapshotOf(bool firstSource, bool lowpass) const {
    if (lowpass) return firstSource ? _music1LowSnapshot : _music2LowSnapshot;
    return firstSource ? _music1Snapshot : _music2Snapshot;
}

// Cross-fades to the clip: it starts on the idle source, the mixer moves to that source's
// snapshot, and the old source is stopped once the fade is over. With source 1 active, the clip
// goes to source 2, its snapshot is chosen and _activeFirstMusicSource becomes false.
void SoundTovikger::PlayMusicClip(const ClipPtr& clip) {
    if (!_mixer || !clip) return;
    auto* current = CurrentMusicSource();
    // A clip that is already playing is not restarted. One that has ended passes this test, so a
    // playlist of one entry can play it again on the other source.
    if (current && current->Clip() == clip && current->IsPlaying()) return;
    try {
        auto* next = OtherMusicSource();
        if (!next) throw Platform::NullReferenceException("The music source has been destroyed.");
        next->SetClip(clip);
        // In a playlist the loop stays off, as StartPlaylist set it; a looping track would never
        // end and the next entry would never be due.
        if (!HasFlag(GetMode(), PlayMode::PlaylistActive)) next->SetLoop(true);
        next->Play();
        const bool first = !_activeFirstMusicSource;
        // Without its lowpass variant a source keeps its plain snapshot.
        auto* snapshot = SnapshotOf(first, _lowpass);
        if (!snapshot) snapshot = SnapshotOf(first, false);
        snapshot->TransitionTo(_transitionTime);
        // Flipped only after the new source plays and the transition has begun. An exception
        // before this line leaves the old source as the current one.
        _activeFirstMusicSource = first;
        ScheduleStopOf(current);
        AddMode(PlayMode::PlayingMusic);
    } catch (const std::exception& error) {
        Platform::Console::LogError("[SoundTovikger] Failed to play music clip " + clip->Name() + ": " + error.what());
    }
}

// Holds the source as an ObjectRef because it may be destroyed before the fade ends; the routine
// then finds null and just finishes.
void SoundTovikger::ScheduleStopOf(ObjectRef<AudioSource> previous) {
    // After a quick second switch, the source waiting to be stopped is the one that has just
    // received the new clip. Dropping the older routine keeps it from silencing that clip.
    if (_transitionAwaiter) StopRoutine(_transitionAwaiter);
    _transitionAwaiter = {};
    const double deadline = Platform::Clock::RealtimeSinceStartup() + _transitionTime;
    _transitionAwaiter = StartRoutine([this, previous, deadline] {
        if (Platform::Clock::RealtimeSinceStartup() < deadline) return true;
        if (auto* source = previous.Get()) source->Stop();
        _transitionAwaiter = {};
        return false;
    });
}

// Plays one clip in a loop and ends any playlist. PlaylistActive has to be removed before
// PlayMusicClip, which reads it to decide about looping.
void SoundTovikger::PlayMusic(ClipPtr clip) {
    // Needed even though PlayMusicClip sets the loop itself: when this clip is already playing,
    // that method returns early and only this call makes it loop.
    SetMusicLoop(true);
    RemoveMode(PlayMode::PlaylistActive);
    UnsubscribeTrackChange();
    ClearPlaylist();
    // A pending load of older music must not replace this clip when it arrives.
    CancelMusicRequests();
    PlayMusicClip(clip);
}

void SoundTovikger::PlayMusic(Owner owner, const std::string& path) {
    (void)LoadAndPlayMusicAsync(std::move(owner), path);
}

// With first "a" and playlist {b, c}, an intro plays a once and then rotates b and c; otherwise a,
// b and c all rotate. An empty playlist leaves a single looping track.
void SoundTovikger::PlayMusic(Owner owner, bool firstTrackIsIntro, const std::string& first, const Playlist& playlist) {
    if (first.empty()) return;
    if (playlist.empty()) {
        PlayMusic(std::move(owner), first);
        return;
    }
    Playlist copy = playlist;
    if (firstTrackIsIntro) {
        (void)PlayIntroThenPlaylistAsync(std::move(owner), first, std::move(copy));
        return;
    }
    copy.insert(copy.begin(), first);
    StartPlaylist(std::move(owner), std::move(copy), false);
}

void SoundTovikger::PlayMusic(Owner owner, bool firstTrackIsIntro, const Playlist& playlist) {
    if (playlist.empty()) return;
    if (playlist.size() == 1) {
        PlayMusic(std::move(owner), playlist.front());
        return;
    }
    Playlist copy = playlist;
    if (!firstTrackIsIntro) {
        StartPlaylist(std::move(owner), std::move(copy), false);
        return;
    }
    // The first entry is taken out of the copy, so it is heard as the intro and does not come
    // round again with the rest.
    std::string intro = copy.front();
    copy.erase(copy.begin());
    (void)PlayIntroThenPlaylistAsync(std::move(owner), std::move(intro), std::move(copy));
}

void SoundTovikger::PlayMusic(Owner owner, PlayingOrder playingOrder, bool firstTrackIsIntro, const std::string& first,
                              const Playlist& playlist) {
    // Stored before the call because StartPlaylist reads it to pick the starting entry. The
    // overloads without an order leave the stored value as it is.
    _playlistPlayingOrder = playingOrder;
    PlayMusic(std::move(owner), firstTrackIsIntro, first, playlist);
}

void SoundTovikger::PlayMusic(Owner owner, PlayingOrder playingOrder, bool firstTrackIsIntro, const Playlist& playlist) {
    _playlistPlayingOrder = playingOrder;
    PlayMusic(std::move(owner), firstTrackIsIntro, playlist);
}

Platform::Task<void> SoundTovikger::LoadAndPlayMusicAsync(Owner owner, std::string path) {
    // The manager may be destroyed while the load is awaited, so the reference is tested before
    // any member is touched.
    ObjectRef<SoundTovikger> self(this);
    auto load = GetClipAsync(std::move(owner), std::move(path), true);
    auto result = co_await std::move(load);
    if (self && result.clip) PlayMusic(result.clip);
}

Platform::Task<void> SoundTovikger::PlayIntroThenPlaylistAsync(Owner owner, std::string intro, Playlist playlist) {
    ObjectRef<SoundTovikger> self(this);
    auto load = GetClipAsync(owner, std::move(intro), true);
    auto result = co_await std::move(load);
    // A canceled load starts neither the intro nor the playlist, unlike a failed one, which skips
    // only the intro.
    if (!self || result.canceled) co_return;
    if (!result.clip) {
        // Nothing would end a track that never started: the playlist starts now instead.
        StartPlaylist(std::move(owner), std::move(playlist), false);
        co_return;
    }
    // The order matters: PlayMusic clears the playlist and turns looping on. StartPlaylist then
    // fills the list and turns looping off, so the intro ends and the first entry can follow.
    PlayMusic(result.clip);
    StartPlaylist(std::move(owner), std::move(playlist), true);
}

void SoundTovikger::StopMusic() {
    RemoveMode(PlayMode::PlayingMusic);
    // The listener goes before the sources stop, so a track change signalled from here on cannot
    // start another entry.
    UnsubscribeTrackChange();
    for (auto* source : {_musicSource1.Get(), _musicSource2.Get()})
        if (source) source->Stop();
    ClearPlaylist();
    CancelMusicRequests();
    for (auto* source : {_musicSource1.Get(), _musicSource2.Get()})
        if (source) source->SetClip(nullptr);
}

void SoundTovikger::Lowpass(bool enable) {
    if (enable == _lowpass) return;
    // The flag is kept even when no snapshot exists for the current source, since PlayMusicClip
    // reads it again for the next clip.
    _lowpass = enable;
    if (auto* snapshot = SnapshotOf(_activeFirstMusicSource, enable)) snapshot->TransitionTo(_lowpassTime);
}

// ---- playlists

void SoundTovikger::SetMusicLoop(bool loop) {
    for (auto* source : {_musicSource1.Get(), _musicSource2.Get()})
        if (source) source->SetLoop(loop);
}

void SoundTovikger::SubscribeTrackChange() {
    _trackChangeListener = PlaylistTrackChange.Subscribe([this] { (void)ChangeTrackAsync(); });
}

void SoundTovikger::UnsubscribeTrackChange() {
    _trackChangeListener.Reset();
}

void SoundTovikger::ClearPlaylist() {
    std::lock_guard lock(_playlistLock);
    _playlist.clear();
    _playlistOwner = nullptr;
    _nextPlaylistTrack.reset();
    _playlistPointer = 0;
    _failedTrackLoads = 0;
    // Loads still under way carry the old generation in their TrackRef. Raising the number makes
    // their results stale, so they cannot bring a cleared list back.
    ++_playlistGeneration;
}

// Returns a copy made under the lock, which the caller can walk while the list changes.
SoundTovikger::Playlist SoundTovikger::PlaylistEntries() const {
    std::lock_guard lock(_playlistLock);
    return _playlist;
}

int SoundTovikger::PlaylistPointer() const {
    std::lock_guard lock(_playlistLock);
    return _playlistPointer;
}

// Installs the list and either plays its first entry now or, with startAfterCurrentTrack, only
// loads it ahead while the current track runs out. From here on _playlistPointer names the entry
// due next, not the one being heard.
void SoundTovikger::StartPlaylist(Owner owner, Playlist list, bool startAfterCurrentTrack) {
    SetMusicLoop(false);
    AddMode(PlayMode::PlaylistActive);
    // A playlist is music playing even before a track has loaded: without this a first track that
    // fails to load would leave nothing to move the playlist on.
    if (!_muteMusic) AddMode(PlayMode::PlayingMusic);
    SubscribeTrackChange();
    {
        std::lock_guard lock(_playlistLock);
        _playlist = std::move(list);
        // Without an owner the manager keeps the tracks, so they can still be loaded ahead.
        _playlistOwner = owner ? owner : Owner(this);
        _nextPlaylistTrack.reset();
        _failedTrackLoads = 0;
        _nextTrackAttemptTime = 0;
        ++_playlistGeneration;
        _playlistPointer = 0;
        const int count = static_cast<int>(_playlist.size());
        // The result is used as an index, so it has to lie between 0 and count - 1. Shuffle
        // instead reorders the manager's own list and starts at 0.
        if (_playlistPlayingOrder == PlayingOrder::Random) _playlistPointer = Random::Range(0, count);
        if (_playlistPlayingOrder == PlayingOrder::Shuffle) ArrayExtensions::Shuffle(_playlist);
    }
    if (!startAfterCurrentTrack) {
        (void)ChangeTrackAsync();
        return;
    }
    TrackRef track;
    {
        std::lock_guard lock(_playlistLock);
        if (_playlist.empty()) return;
        track = TrackAtPointerLocked();
    }
    LoadAhead(track);
}

// The caller holds _playlistLock and has checked that the list is not empty. The path is paired
// with its generation so that a later result can be matched to the list it came from.
SoundTovikger::TrackRef SoundTovikger::TrackAtPointerLocked() const {
    return {_playlistOwner, _playlist[static_cast<std::size_t>(_playlistPointer)], _playlistGeneration};
}

bool SoundTovikger::ShouldChangeTrack() const {
    // The mode must equal NeedMusicSwitch exactly; one more flag set is enough to block the
    // change.
    if (GetMode() != PlayMode::NeedMusicSwitch || IsMusicPlaying() || IsMusicLoading()) return false;
    std::lock_guard lock(_playlistLock);
    return UnscaledNow() >= _nextTrackAttemptTime;
}

// Plays the entry at the pointer, from the clip loaded ahead if it is live, else by loading it
// now. The lock is held only in the short blocks and never across the await.
Platform::Task<void> SoundTovikger::ChangeTrackAsync() {
    ObjectRef<SoundTovikger> self(this);
    ClipPtr next;
    TrackRef track;
    {
        std::lock_guard lock(_playlistLock);
        if (_playlist.empty()) co_return;
        // Taking the clip out empties the slot, so a clip loaded ahead is used for one change
        // only.
        next = std::exchange(_nextPlaylistTrack, nullptr);
        track = TrackAtPointerLocked();
    }
    if (Platform::IsLive(next)) {
        PlayMusicClip(next);
        PrepareNextTrack();
        co_return;
    }
    auto load = GetClipAsync(track.owner, track.path, true);
    auto result = co_await std::move(load);
    if (!self || result.canceled) co_return;
    {
        std::lock_guard lock(_playlistLock);
        // The list may have been replaced or cleared during the load; a clip from the old one must
        // not interrupt what plays now.
        if (track.generation != _playlistGeneration) co_return;
    }
    if (!result.clip) {
        OnTrackLoadFailed(track.generation);
        co_return;
    }
    PlayMusicClip(result.clip);
    PrepareNextTrack();
}

void SoundTovikger::OnTrackLoadFailed(std::uint64_t generation) {
    std::lock_guard lock(_playlistLock);
    if (generation != _playlistGeneration || _playlist.empty()) return;
    // With the setup's defaults of 3 attempts and 5 s, the first and second failures each put the
    // next try 5 s off, and the third moves on to the next entry.
    if (++_failedTrackLoads < _maxLoadAttempts) {
        // Not every frame: a failing entry would fill the log and keep the loader busy.
        _nextTrackAttemptTime = UnscaledNow() + _musicRetryDelay;
        return;
    }
    // This entry will not load: the playlist goes on without it.
    _failedTrackLoads = 0;
    _nextTrackAttemptTime = 0;
    AdvancePointerLocked();
}

void SoundTovikger::PrepareNextTrack() {
    TrackRef track;
    {
        std::lock_guard lock(_playlistLock);
        if (_playlist.empty()) return;
        _failedTrackLoads = 0;
        AdvancePointerLocked();
        track = TrackAtPointerLocked();
    }
    // Called with the lock released, because LoadAheadAsync locks again to store the clip.
    LoadAhead(track);
}

void SoundTovikger::LoadAhead(const TrackRef& track) {
    // An owner that is gone keeps nothing loaded; the track change loads the entry when due.
    if (!track.path.empty() && track.owner) (void)LoadAheadAsync(track);
}

Platform::Task<void> SoundTovikger::LoadAheadAsync(TrackRef track) {
    ObjectRef<SoundTovikger> self(this);
    auto load = GetClipAsync(track.owner, track.path, true);
    auto result = co_await std::move(load);
    if (!self || !result.clip) co_return;
    std::lock_guard lock(_playlistLock);
    // A failed load ahead is not counted: the slot stays empty and ChangeTrackAsync loads the
    // entry itself.
    if (track.generation == _playlistGeneration) _nextPlaylistTrack = result.clip;
}

void SoundTovikger::AdvancePointerLocked() {
    const int count = static_cast<int>(_playlist.size());
    if (_playlistPlayingOrder == PlayingOrder::Random) {
        // With a single entry the loop below could never find a different index.
        if (count <= 1) {
            _playlistPointer = 0;
            return;
        }
        int next = _playlistPointer;
        while (next == _playlistPointer) next = Random::Range(0, count);
        // Only the index has to differ, so a path listed twice can still be heard twice in a row.
        _playlistPointer = next;
        return;
    }
    if (++_playlistPointer < count) return;
    _playlistPointer = 0;
    // A round has ended, so back() is the entry just used. For a, b, c the pointer goes 0, 1, 2
    // and back to 0, and the new order must not open with c.
    if (_playlistPlayingOrder == PlayingOrder::Shuffle && count > 1) ReshuffleAvoidingLocked(_playlist.back());
}

void SoundTovikger::ReshuffleAvoidingLocked(const std::string& last) {
    // A list of one path repeated has no order that starts differently: shuffling would never end.
    if (std::all_of(_playlist.begin(), _playlist.end(), [&](const std::string& path) { return path == last; })) return;
    const std::string previous = last;  // `last` may refer into the list being shuffled
    // Shuffles again while the old last path is in front: after c, the order c, a, b is rejected
    // and b, c, a is kept.
    do {
        ArrayExtensions::Shuffle(_playlist);
    } while (_playlist.front() == previous);
}

}  // namespace Tovik::Audio
