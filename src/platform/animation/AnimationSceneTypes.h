#pragma once
// What scene documents name of the animation library.
namespace Platform::AnimationSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Animator        "States": [{"Name": "open", "Length": 0.5}, ...], "Bools": {"name": true, ...}
///   Animation       "Clips": [{"Name": "idle", "Length": 1.0, "WrapMode": 0 (once) or 1 (loop)}, ...]
///   ParticleSystem  "Duration", "Loop", "StartLifetime", "PlayOnAwake"
/// States and clips are added to those the component has; a document cannot take any away.
void Register();

}  // namespace Platform::AnimationSceneTypes
