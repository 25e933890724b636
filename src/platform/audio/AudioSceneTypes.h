#pragma once
// What scene documents name of the audio library: its source, and clips as resources
// (SceneFields.h).
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneFields.h"

namespace Platform {

template <>
struct SceneResourceKind<AudioClip> {
    static constexpr const char* Name = "AudioClip";
    static std::string NameOf(const AudioClip& clip) { return clip.Name(); }
};

namespace AudioSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   AudioSource  "Clip", "Loop", "Volume", "IgnoreListenerPause"
/// A clip is one registered by name, else the built-in clip of that path (AudioResources,
/// "Audio/Sfx/item_place"), else the asset store's "AudioClip" asset of that key.
void Register();

}  // namespace AudioSceneTypes

}  // namespace Platform
