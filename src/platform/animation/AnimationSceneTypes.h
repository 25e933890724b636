#pragma once
// What scene documents name of the animation library, and animation clips as catalogue assets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/Timeline.h"
#include "platform/assets/Asset.h"
#include "platform/scene/SceneFields.h"

namespace Platform {

template <>
struct SceneResourceKind<AnimationClip> {
    static constexpr const char* Name = "AnimationClip";
    static std::string NameOf(const AnimationClip& clip) { return clip.name; }
};

template <>
struct SceneResourceKind<TimelineAsset> {
    static constexpr const char* Name = "Timeline";
    static std::string NameOf(const TimelineAsset& timeline) { return timeline.Name; }
};

/// The asset kind "Timeline": a TimelineAsset document (its name left out: the key). A duration
/// below 0 counts as 0. AssetFormatException naming the key for a document of another shape.
class TimelineAssetFile final : public Assets::Asset {
public:
    static constexpr const char* AssetTypeName = "Timeline";

    TimelineAssetFile(std::string key, const std::vector<std::uint8_t>& bytes);
    const std::shared_ptr<TimelineAsset>& Timeline() const { return _timeline; }
    /// The timeline of a document, named `key` when it names none; the errors as above.
    static std::shared_ptr<TimelineAsset> Read(const std::string& key, const std::vector<std::uint8_t>& bytes);
    static void RegisterAssetType();

private:
    std::shared_ptr<TimelineAsset> _timeline;
};

/// The asset kind "AnimationClip": {"Name": "...", "Length": 0.5, "WrapMode": 0 (once) or 1 (loop)}
/// (left out: the key as name, length 0, once). AssetFormatException naming the key for a document
/// of another shape.
class AnimationClipAsset final : public Assets::Asset {
public:
    static constexpr const char* AssetTypeName = "AnimationClip";

    AnimationClipAsset(std::string key, const std::vector<std::uint8_t>& bytes);
    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    /// Registers the kind with the asset store (once is enough; later calls do nothing).
    static void RegisterAssetType();

private:
    std::shared_ptr<AnimationClip> _clip;
};

}  // namespace Platform

namespace Platform::AnimationSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Animator        "States": [{"Name": "open", "Length": 0.5}, ...], "Clips": ["box_open", ...]
///                   (a state per clip, named after it), "Bools": {"name": true, ...}
///   Animation       "Clips": [{"Name": "idle", "Length": 1.0, "WrapMode": 0 (once) or 1 (loop)}, ...]
///   ParticleSystem  "Duration", "Loop", "StartLifetime", "PlayOnAwake"
///   TimelinePlayer  "Timeline": the name of a timeline registered by name, else the asset store's
///                   "Timeline" asset of that key; a name neither gives does not fit the document
/// States and clips are added to those the component has; a document cannot take any away.
/// A clip by name is one registered by name, else the asset store's "AnimationClip" asset of that
/// key; a name neither gives is logged once and stands for a clip of length 0, so whatever plays
/// it is over at once.
void Register();

}  // namespace Platform::AnimationSceneTypes
