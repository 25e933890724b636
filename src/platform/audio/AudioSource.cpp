/*
 * Plays sounds as clock arithmetic: starting one records a playhead, and Update moves the
 * playheads on, then drops the sounds that have run out. The main clip and the one-shots use the
 * same playhead rules but are kept apart, so Stop leaves one-shots alone while OnDisable ends
 * both. Time and PendingDelay report the state of the last update, not of the moment of the call.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {
namespace {

constexpr const char* DisabledWarning = "Can not play a disabled audio source";

}  // namespace

double AudioSource::Now() { return FrameLoop::Instance().UnscaledTime(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves playback running; a null clip stops it.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() { Begin(0); }

void AudioSource::PlayDelayed(float seconds) { Begin(std::max(0.0f, seconds)); }

void AudioSource::Begin(float delay) {
    if (!_clip) return;
    if (!IsActiveAndEnabled()) {
        Console::LogWarning(DisabledWarning);
        return;
    }
    const double now = Now();
    _playing = true;
    // The delay puts the start in the future: with a delay of 2, Elapsed is -2, so PendingDelay
    // gives 2 and Time gives 0.
    _head = {now + delay, 0, now};
    ++_playCount;
}

void AudioSource::Stop() { _playing = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float /*volumeScale*/) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Console::LogWarning(DisabledWarning);
        return;
    }
    const double now = Now();
    // One-shots get their own playhead and share ownership of the clip, so they outlast a SetClip.
    _oneShots.push_back({std::move(clip), {now, 0, now}});
    ++_oneShotCount;
}

std::vector<std::shared_ptr<AudioClip>> AudioSource::OneShots() const {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const auto& shot : _oneShots) clips.push_back(shot.clip);
    return clips;
}

float AudioSource::Time() const {
    if (!_playing || !_clip) return 0;
    const double elapsed = std::max(0.0, _head.Elapsed(_head.lastUpdate));
    const double length = _clip->Length();
    // With length 3 and 7.5 seconds elapsed, a looping clip is at 1.5 and one that does not loop
    // is held at 3.
    return static_cast<float>(_loop && length > 0 ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

float AudioSource::PendingDelay() const {
    if (!_playing) return 0;
    return static_cast<float>(std::max(0.0, -_head.Elapsed(_head.lastUpdate)));
}

bool AudioSource::CanAdvance() const { return _ignoreListenerPause || !AudioListener::IsPaused(); }

void AudioSource::Update() {
    const double now = Now();
    const bool advancing = CanAdvance();
    if (_playing) {
        // Must come before the length check: while paused, it adds the time since the last update
        // to the paused total, so Elapsed stands still. The pause state at this moment counts for
        // that whole interval.
        _head.Update(now, advancing);
        const double length = _clip ? _clip->Length() : 0;
        // A looping clip of no length could never end a round: it stops like a one-shot.
        if (_head.Elapsed(now) >= length && !(_loop && length > 0)) Stop();
    }
    for (auto& shot : _oneShots) shot.head.Update(now, advancing);
    // Runs after the playheads were updated, or paused one-shots would be dropped too early.
    std::erase_if(_oneShots, [now](const OneShot& shot) { return shot.head.Elapsed(now) >= shot.clip->Length(); });
}

// Playback does not resume on enabling; Play has to be called again.
void AudioSource::OnDisable() {
    Stop();
    _oneShots.clear();
}

}  // namespace Platform
