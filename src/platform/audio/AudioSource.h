#pragma once
// A scene component that plays clips: one clip at a time, plus overlapping one-shots.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Headless playback on the frame loop's unscaled clock: a sound started during a frame is at 0 in
/// that frame. The source's Update stops a clip that does not loop once its length has elapsed,
/// and ends one-shots the same way. While AudioListener is paused only sources ignoring the pause
/// advance. Disabling the source (or its object) stops it. Main thread only.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// A different clip stops the source first.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
    float Volume() const { return _volume; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }

    /// Starts the clip from the beginning (again, when it is already playing). Without a clip, or
    /// on a source that is not active and enabled, nothing starts (the latter logs a warning).
    void Play();
    /// As Play, with the sound starting `seconds` later; IsPlaying is true from now on.
    void PlayDelayed(float seconds);
    /// Stops the clip; one-shots go on.
    void Stop();
    /// Plays `clip` once beside whatever the source plays; several may overlap.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    /// The clip is playing or waiting for its delayed start.
    bool IsPlaying() const { return _playing; }
    /// Seconds into the clip as of the last update (0 while a delayed start waits).
    float Time() const;
    /// Seconds left before a delayed start.
    float PendingDelay() const;
    /// How often the clip was started: tells a restart from a clip that kept playing.
    int PlayCount() const { return _playCount; }
    /// One-shots still sounding, oldest first.
    std::vector<std::shared_ptr<AudioClip>> OneShots() const;
    /// One-shots started since the source was made.
    int OneShotCount() const { return _oneShotCount; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    /// Where a sound is: it started at `start` (unscaled time) and stood still for `paused`.
    struct Playhead {
        double start = 0;
        double paused = 0;
        double lastUpdate = 0;
        double Elapsed(double now) const { return now - start - paused; }
        void Update(double now, bool advancing) {
            if (!advancing) paused += now - lastUpdate;
            lastUpdate = now;
        }
    };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        Playhead head;
    };
    void Begin(float delay);
    bool CanAdvance() const;
    static double Now();

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _output;
    bool _loop = false;
    bool _ignoreListenerPause = false;
    float _volume = 1;
    bool _playing = false;
    Playhead _head;  // of the clip; `start` includes the delay
    int _playCount = 0;
    int _oneShotCount = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace Platform
