#pragma once
// The values a sound manager is created with: its mixer, sources and tunables.
#include <memory>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ObjectRef.h"
#include "services/audio/PlayingOrder.h"

namespace Tovik::Audio {

/// What the scene object sets on the manager before it wakes. Missing sources are reported when
/// the manager is created (both music sources and the effects source are required).
struct SoundTovikgerSetup {
    /// Null: the resource "AudioMixer" is loaded.
    std::shared_ptr<Platform::AudioMixer> Mixer;
    Platform::ObjectRef<Platform::AudioListener> Listener;
    Platform::ObjectRef<Platform::AudioSource> MusicSource1;
    Platform::ObjectRef<Platform::AudioSource> MusicSource2;
    Platform::ObjectRef<Platform::AudioSource> SfxSource;
    Platform::ObjectRef<Platform::AudioSource> DuckBgmSource;
    Platform::ObjectRef<Platform::AudioSource> DuckAllSource;

    float TransitionTime = 1.5f;
    float LowpassTime = 0.4f;
    PlayingOrder PlaylistPlayingOrder = PlayingOrder::Default;
    int MaxSameSoundsCount = 3;
    bool ContinueAudioOnPause = true;
    float SfxTimingsCleanupThreshold = 60;
    float LoadingTimeout = 30;
    float MusicRetryDelay = 5;
    /// Loader calls of one music load before it gives up, and failed loads of one playlist entry
    /// before the playlist moves on: a clip that never loads must not hold the music forever.
    /// Effect loads are not bounded.
    int MaxLoadAttempts = 3;

    std::string Music1Snapshot = "Music1";
    std::string Music2Snapshot = "Music2";
    std::string Music1LowSnapshot = "Music1Lowpass";
    std::string Music2LowSnapshot = "Music2Lowpass";
};

}  // namespace Tovik::Audio
