/*
 * Sets the sound manager up and tears it down, and handles volume, muting, effects and voice.
 * Awake finds the mixer and its snapshots before it checks the sources, and a manager without its
 * required sources disables itself. Volume setters keep the requested value apart from the mixer,
 * so muting can write silence without losing it. Effects by path are loaded first and then join
 * the same route as direct clips, where a table of recent start times limits overlapping plays.
 * Update trims that table and raises the playlist event, and Dispose ends the loads and clears the
 * shared state once.
 */
#include "services/audio/SoundTovikger.h"

#include <algorithm>

#include "platform/audio/AudioResources.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "services/audio/ResourcesMusicLoader.h"

namespace Tovik::Audio {
namespace {

using Platform::Console;

double UnscaledNow() { return Platform::FrameLoop::Instance().UnscaledTime(); }

// Linear in decibels after clamping: 0 gives -80 dB, 0.8 gives 0 dB and 1 gives +20 dB.
float ToDecibels(float value) { return std::clamp(value, 0.0f, 1.0f) * 100.0f - 80.0f; }
// Inverse of ToDecibels, but without a clamp: a parameter outside -80..20 dB reads as a value
// outside 0..1.
float FromDecibels(float decibels) { return (decibels + 80.0f) / 100.0f; }

}  // namespace

// Only takes the set-up over; mixer lookups and source checks wait for Awake. MaxLoadAttempts is
// raised to at least 1, so a set-up of 0 still gives one try.
SoundTovikger::SoundTovikger(SoundTovikgerSetup setup)
    : _mixer(std::move(setup.Mixer)),
      _listener(setup.Listener),
      _musicSource1(setup.MusicSource1),
      _musicSource2(setup.MusicSource2),
      _sfxSource(setup.SfxSource),
      _duckBgmSource(setup.DuckBgmSource),
      _duckAllSource(setup.DuckAllSource),
      _transitionTime(setup.TransitionTime),
      _lowpassTime(setup.LowpassTime),
      _playlistPlayingOrder(setup.PlaylistPlayingOrder),
      _maxSameSoundsCount(setup.MaxSameSoundsCount),
      _continueAudioOnPause(setup.ContinueAudioOnPause),
      _sfxTimingsCleanupThreshold(setup.SfxTimingsCleanupThreshold),
      _loadingTimeout(setup.LoadingTimeout),
      _musicRetryDelay(setup.MusicRetryDelay),
      _maxLoadAttempts(std::max(1, setup.MaxLoadAttempts)),
      _music1SnapshotName(std::move(setup.Music1Snapshot)),
      _music2SnapshotName(std::move(setup.Music2Snapshot)),
      _music1LowSnapshotName(std::move(setup.Music1LowSnapshot)),
      _music2LowSnapshotName(std::move(setup.Music2LowSnapshot)) {}

// Covers a manager destroyed without OnDestroy; after an earlier Dispose this does nothing.
SoundTovikger::~SoundTovikger() { Dispose(); }

// ---- set-up

void SoundTovikger::Awake() {
    ComponentSingleton::Awake();
    // A duplicate is already on its way out; it must not report on a set-up nobody will use.
    if (Instance() != this) return;
    // Assigned without a check, so a loader given to SetMusicLoader before Awake is replaced here.
    // Set a custom one afterwards.
    _musicLoader = std::make_shared<ResourcesMusicLoader>();
    FillMixerData();
    if (!ValidateSources()) {
        Console::LogError("[SoundTovikger] Critical components are missing! Check the prefab setup.");
        // A disabled manager also gets null clips from ResourcesMusicLoader when it is the owner
        // of the load.
        SetEnabled(false);
        return;
    }
    ConfigureSources();
}

void SoundTovikger::OnDestroy() { Dispose(); }

void SoundTovikger::FillMixerData() {
    if (!_mixer) _mixer = Platform::AudioResources::LoadMixer(MixerResourceName);
    if (!_mixer) {
        Console::LogError("[SoundTovikger] Can't find AudioMixer in the project! Audio features will be disabled.");
        return;
    }
    _music1Snapshot = _mixer->FindSnapshot(_music1SnapshotName);
    _music2Snapshot = _mixer->FindSnapshot(_music2SnapshotName);
    _music1LowSnapshot = _mixer->FindSnapshot(_music1LowSnapshotName);
    _music2LowSnapshot = _mixer->FindSnapshot(_music2LowSnapshotName);
    if (!_music1Snapshot || !_music2Snapshot) {
        Console::LogError("[SoundTovikger] Missing required snapshots Music1/Music2! Music features will be disabled.");
        // The snapshots and the mixer are dropped together, so later code never meets half a set.
        // With no mixer, volume writes reach nothing.
        _music1Snapshot = _music2Snapshot = _music1LowSnapshot = _music2LowSnapshot = nullptr;
        _mixer.reset();
    } else if (!_music1LowSnapshot || !_music2LowSnapshot) {
        Console::LogWarning("[SoundTovikger] Missing lowpass snapshots! Lowpass feature will be disabled.");
        _lowpass = false;
    }
}

// The music and plain effects sources are required, and the first one missing ends the check. The
// ducking sources only warn, because PlaySfx falls back to the plain source; PlayVoice has no such
// fallback and stays silent without the duck-music source.
bool SoundTovikger::ValidateSources() const {
    if (!_musicSource1 || !_musicSource2) {
        Console::LogError("[SoundTovikger] Missing music sources! Music features will be disabled.");
        return false;
    }
    if (!_sfxSource) {
        Console::LogError("[SoundTovikger] Missing SFX source! SFX features will be disabled.");
        return false;
    }
    if (!_duckBgmSource)
        Console::LogWarning("[SoundTovikger] Missing duck BGM source! Duck BGM feature will be disabled.");
    if (!_duckAllSource)
        Console::LogWarning("[SoundTovikger] Missing duck all source! Duck all feature will be disabled.");
    return true;
}

std::vector<Platform::AudioSource*> SoundTovikger::PresentSources() const {
    std::vector<Platform::AudioSource*> sources;
    for (const auto* source : {&_musicSource1, &_musicSource2, &_sfxSource, &_duckBgmSource, &_duckAllSource})
        if (auto* present = source->Get()) sources.push_back(present);
    return sources;
}

void SoundTovikger::ConfigureSources() {
    for (auto* source : PresentSources()) source->SetIgnoreListenerPause(_continueAudioOnPause);
}

void SoundTovikger::SetContinueAudioOnPause(bool value) {
    if (value == _continueAudioOnPause) return;
    _continueAudioOnPause = value;
    ConfigureSources();
}

// Gives the first match when several groups fit the path, and null without a mixer or a match.
std::shared_ptr<Platform::AudioMixerGroup> SoundTovikger::FindGroup(const std::string& path) const {
    if (!_mixer) return nullptr;
    auto groups = _mixer->FindMatchingGroups(path);
    return groups.empty() ? nullptr : groups.front();
}

void SoundTovikger::SetMusicLoader(std::shared_ptr<IMusicLoader> musicLoader) {
    if (musicLoader) _musicLoader = std::move(musicLoader);
}

bool SoundTovikger::IsMusicPlaying() const {
    auto playing = [](const Platform::ObjectRef<Platform::AudioSource>& source) {
        auto* present = source.Get();
        return present && present->IsPlaying();
    };
    return playing(_musicSource1) || playing(_musicSource2);
}

// A failed exchange reloads current, so the loop retries on the newest bits and a concurrent
// change is not lost. Adding PlaylistActive to PlayingMusic gives 1 | 2 = 3, NeedMusicSwitch.
void SoundTovikger::AddMode(PlayMode mode) {
    auto current = _modeFlags.load();
    while (!_modeFlags.compare_exchange_weak(current, current | mode)) {
    }
}

// Clears only the given bits: removing PlayingMusic from NeedMusicSwitch gives 3 & ~1 = 2, so
// PlaylistActive stays.
void SoundTovikger::RemoveMode(PlayMode mode) {
    auto current = _modeFlags.load();
    while (!_modeFlags.compare_exchange_weak(current, current & ~mode)) {
    }
}

void SoundTovikger::Update() {
    const double now = UnscaledNow();
    // The same threshold serves as the interval between cleanups and as the age at which a start
    // is dropped.
    if (now - _lastCleanupTime >= _sfxTimingsCleanupThreshold) {
        CleanupSfxTimings(now);
        _lastCleanupTime = now;
    }
    if (ShouldChangeTrack()) PlaylistTrackChange.Raise();
}

void SoundTovikger::Dispose() {
    if (_isDisposed) return;
    // Set before the cancels below, so a load that resumes because of them already sees a disposed
    // manager and starts nothing.
    _isDisposed = true;
    {
        std::lock_guard lock(_sfxTimingsLock);
        _limitedSfxTimings.clear();
    }
    // The slot first, so loads ended below do not hand it on to each other; then loads in flight
    // end now instead of running on for a manager that is gone.
    _musicLoadingSemaphore->Dispose();
    CancelMusicRequests();
    // The member is emptied before Cancel runs, so code set off by the cancel finds no old source
    // there.
    if (auto sfx = std::exchange(_sfxCancellationSource, std::nullopt)) sfx->Cancel();
    ClearPlaylist();
}

// ---- volume and mute

void SoundTovikger::WriteVolume(const char* parameter, float value) {
    if (_mixer) _mixer->SetFloat(parameter, ToDecibels(value));
}

float SoundTovikger::ReadVolume(const char* parameter) const {
    // The mixer's answer is not checked: a parameter it does not expose reads as 0 dB.
    float decibels = 0;
    if (_mixer) _mixer->GetFloat(parameter, decibels);
    return FromDecibels(decibels);
}

float SoundTovikger::MasterVolume() const { return ReadVolume(MasterVolumeParameter); }
void SoundTovikger::SetMasterVolume(float value) { WriteVolume(MasterVolumeParameter, value); }
float SoundTovikger::BgmVolume() const { return ReadVolume(BgmVolumeParameter); }
float SoundTovikger::SfxVolume() const { return ReadVolume(SfxVolumeParameter); }

void SoundTovikger::SetBgmVolume(float value) {
    _cachedBgmVolume = value;
    if (!_muteMusic) WriteVolume(BgmVolumeParameter, value);
}

void SoundTovikger::SetSfxVolume(float value) {
    _cachedSfxVolume = value;
    if (!_muteSfx) WriteVolume(SfxVolumeParameter, value);
}

// The cached volume is left alone, so unmuting brings back the last value asked for, even one set
// while muted: SetBgmVolume(0.3) under mute writes nothing, and unmuting then writes 0.3 as -50
// dB.
void SoundTovikger::SetMuteMusic(bool mute) {
    if (mute) {
        RemoveMode(PlayMode::PlayingMusic);
        WriteVolume(BgmVolumeParameter, 0);
    } else {
        AddMode(PlayMode::PlayingMusic);
        WriteVolume(BgmVolumeParameter, _cachedBgmVolume);
    }
    _muteMusic = mute;
}

void SoundTovikger::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    WriteVolume(SfxVolumeParameter, mute ? 0 : _cachedSfxVolume);
}

// ---- effects and voice

void SoundTovikger::PlaySfx(ClipPtr clip, DuckType duck) {
    // The limit check stands last because it also records a start: a call without a mixer or clip
    // must not use up a place.
    if (!_mixer || !clip || !CheckSameSoundLimit(*clip)) return;
    auto* sfx = _sfxSource.Get();
    if (!sfx) return;
    Platform::AudioSource* target = sfx;
    if (duck == DuckType::AllSources && _duckAllSource) target = _duckAllSource.Get();
    if (duck == DuckType::MusicOnly && _duckBgmSource) target = _duckBgmSource.Get();
    target->PlayOneShot(std::move(clip));
}

void SoundTovikger::PlaySfx(Owner owner, const std::string& path, DuckType duck) {
    (void)LoadAndPlaySfxAsync(std::move(owner), path, duck, false);
}

// Needs no mixer and does not pass the same-sound limit.
void SoundTovikger::PlayVoice(ClipPtr clip, float delay) {
    auto* voice = _duckBgmSource.Get();
    if (!clip || !voice) return;
    voice->SetClip(std::move(clip));
    if (delay > 0)
        voice->PlayDelayed(delay);
    else
        voice->Play();
}

void SoundTovikger::PlayVoice(Owner owner, const std::string& path) {
    (void)LoadAndPlaySfxAsync(std::move(owner), path, DuckType::None, true);
}

Platform::Task<void> SoundTovikger::LoadAndPlaySfxAsync(Owner owner, std::string path, DuckType duck, bool asVoice) {
    Platform::ObjectRef<SoundTovikger> self(this);
    auto load = GetClipAsync(std::move(owner), std::move(path), false);
    auto result = co_await std::move(load);
    // The manager may be destroyed during the wait, so the weak reference is tested before any
    // member is used. A failed or cancelled load has a null clip and ends here without a sound.
    if (!self || !result.clip) co_return;
    if (asVoice)
        PlayVoice(result.clip, 0);
    else
        PlaySfx(result.clip, duck);
}

void SoundTovikger::StopVoice() {
    if (auto* voice = _duckBgmSource.Get()) voice->Stop();
}

// Also cuts off a voice, since voices play on the duck-music source.
void SoundTovikger::StopSfx() {
    for (const auto* source : {&_sfxSource, &_duckBgmSource, &_duckAllSource})
        if (auto* present = source->Get()) present->Stop();
}

// Counts by clip name, so different clips with the same name share one limit. Starts are added in
// time order, so the oldest is at the front and trimming can stop at the first one still sounding.
// With a limit of 3 and a 2 second clip started at 0, 0.5 and 1, a play at 1.5 is refused; at 2
// the first start is dropped and the play is allowed.
bool SoundTovikger::CheckSameSoundLimit(const Platform::AudioClip& clip) {
    const double now = UnscaledNow();
    std::lock_guard lock(_sfxTimingsLock);
    auto& starts = _limitedSfxTimings[clip.Name()];
    while (!starts.empty() && now - starts.front() >= clip.Length()) starts.pop_front();
    if (static_cast<int>(starts.size()) >= _maxSameSoundsCount) return false;
    starts.push_back(now);
    return true;
}

// CheckSameSoundLimit trims only the clip being played, so without this pass names that are never
// played again would stay in the map. Taking the iterator from erase keeps the loop valid when an
// entry goes.
void SoundTovikger::CleanupSfxTimings(double now) {
    std::lock_guard lock(_sfxTimingsLock);
    for (auto it = _limitedSfxTimings.begin(); it != _limitedSfxTimings.end();) {
        auto& starts = it->second;
        std::erase_if(starts, [&](double start) { return now - start > _sfxTimingsCleanupThreshold; });
        it = starts.empty() ? _limitedSfxTimings.erase(it) : std::next(it);
    }
}

}  // namespace Tovik::Audio
