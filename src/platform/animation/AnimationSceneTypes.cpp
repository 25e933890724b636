/*
 * Connects the animation classes to scene and asset loading. Register names the component types
 * with the members a scene may set, and the resource kinds that turn a clip or timeline name into
 * a shared object. Those lookups go through LoadClip and LoadTimeline to the asset store, whose
 * asset classes parse their bytes as record documents. The entry structs describe the shape of
 * nested records, and the property setters turn them into calls on the component.
 */
#include "platform/animation/AnimationSceneTypes.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/RecordDocument.h"
#include "platform/core/Console.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/ComponentTypes.h"

namespace Platform {

namespace {

// One event inside an AnimatorStateEntry. It doesn't name its state; the States setter supplies
// the name of the entry around it.
struct ClipEventEntry {
    float Time = 0.0f;
    std::string Name;

    static void Describe(Members<ClipEventEntry>& m) { m.Field("Time", &ClipEventEntry::Time).Field("Name", &ClipEventEntry::Name); }
};

struct AnimatorStateEntry {
    std::string Name;
    float Length = 0.0f;
    std::vector<ClipEventEntry> Events;

    static void Describe(Members<AnimatorStateEntry>& m) {
        m.Field("Name", &AnimatorStateEntry::Name).Field("Length", &AnimatorStateEntry::Length).Field("Events", &AnimatorStateEntry::Events);
    }
};

// A clip written out in full inside an Animation component's record, unlike the Animator's Clips,
// which are shared clip objects.
struct ClipEntry {
    std::string Name;
    float Length = 0.0f;
    WrapMode Wrap = WrapMode::Once;

    static void Describe(Members<ClipEntry>& m) {
        m.Field("Name", &ClipEntry::Name).Field("Length", &ClipEntry::Length).Field("WrapMode", &ClipEntry::Wrap);
    }
};

// The content of a clip asset. Name may be left empty, in which case the asset's key stands in for
// it.
struct ClipDocument {
    std::string Name;
    float Length = 0.0f;
    WrapMode Wrap = WrapMode::Once;

    static void Describe(Members<ClipDocument>& m) {
        m.Field("Name", &ClipDocument::Name).Field("Length", &ClipDocument::Length).Field("WrapMode", &ClipDocument::Wrap);
    }
};

/// The catalogue's clip of the key, or null when the store has none (or is not running).
std::shared_ptr<AnimationClip> LoadClip(const std::string& name) {
    if (!Assets::AssetSystem::IsInitialized()) return nullptr;
    try {
        // An asset of another type makes the cast null, so it counts as no clip. An unknown key
        // arrives as InvalidKeyException and becomes null too; other exceptions pass through to
        // the caller.
        auto asset = std::dynamic_pointer_cast<AnimationClipAsset>(Assets::Detail::LoadAssetNow(name, true));
        return asset ? asset->Clip() : nullptr;
    } catch (const Assets::InvalidKeyException&) {
        return nullptr;
    }
}

/// The catalogue's timeline of the key, or null when the store has none (or is not running).
std::shared_ptr<TimelineAsset> LoadTimeline(const std::string& name) {
    if (!Assets::AssetSystem::IsInitialized()) return nullptr;
    try {
        // Works as in LoadClip: a key that belongs to another asset type gives null, and errors
        // other than an invalid key reach the caller.
        auto asset = std::dynamic_pointer_cast<TimelineAssetFile>(Assets::Detail::LoadAssetNow(name, true));
        return asset ? asset->Timeline() : nullptr;
    } catch (const Assets::InvalidKeyException&) {
        return nullptr;
    }
}

}  // namespace

// The key is copied into the base, which is built first, so Key() can be used for the error text
// and the fallback name.
AnimationClipAsset::AnimationClipAsset(std::string key, const std::vector<std::uint8_t>& bytes) : Asset(key, AssetTypeName) {
    const auto document = Assets::ReadRecordDocument<ClipDocument>(bytes, "The animation clip '" + Key() + "'");
    // A length that isn't above 0 becomes 0: -2 gives 0, and so does NaN, because the comparison
    // is false for it.
    _clip = std::make_shared<AnimationClip>(
        AnimationClip{document.Name.empty() ? Key() : document.Name, document.Length > 0.0f ? document.Length : 0.0f, document.Wrap});
}

TimelineAssetFile::TimelineAssetFile(std::string key, const std::vector<std::uint8_t>& bytes)
    : Asset(key, AssetTypeName), _timeline(Read(Key(), bytes)) {}

// Static, with the key passed in, because it runs in the constructor's initializer list while
// _timeline is still being made. The record is read straight into a TimelineAsset, with no
// document struct between; an empty name then becomes the key and a negative duration 0.
std::shared_ptr<TimelineAsset> TimelineAssetFile::Read(const std::string& key, const std::vector<std::uint8_t>& bytes) {
    auto timeline = std::make_shared<TimelineAsset>(Assets::ReadRecordDocument<TimelineAsset>(bytes, "The timeline '" + key + "'"));
    if (timeline->Name.empty()) timeline->Name = key;
    timeline->Duration = std::max(timeline->Duration, 0.0f);
    return timeline;
}

void TimelineAssetFile::RegisterAssetType() { Assets::AssetTypes::RegisterOnce<TimelineAssetFile>(AssetTypeName); }

void AnimationClipAsset::RegisterAssetType() { Assets::AssetTypes::RegisterOnce<AnimationClipAsset>(AssetTypeName); }

}  // namespace Platform

namespace Platform::AnimationSceneTypes {

void Register() {
    AnimationClipAsset::RegisterAssetType();
    // The kind's lookup returns a shared_ptr<void>, which carries no type. The object returned
    // must therefore be of the type whose SceneResourceKind name is registered here.
    SceneResources::RegisterKind(SceneResourceKind<AnimationClip>::Name, [](const std::string& name) -> std::shared_ptr<void> {
        if (auto clip = LoadClip(name)) return clip;
        // Kept under its name, so the log says it once and every reader shares the empty clip.
        Console::LogError("AnimationClip: no clip '" + name + "'; it plays as a clip of length 0.");
        // With length 0 and no loop, a play on Animation or AnimationPlayer reaches its end at the
        // first Advance with a positive time, so code waiting for the end callback still goes on.
        auto empty = std::make_shared<AnimationClip>(AnimationClip{name, 0.0f, WrapMode::Once});
        SceneResources::Register(SceneResourceKind<AnimationClip>::Name, name, empty);
        return empty;
    });
    ComponentTypes::Register<Animator>("Animator", [](ReadOnlyMembers<Animator>& m) {
        m.Property<std::vector<AnimatorStateEntry>>("States", nullptr,
                                                    [](Animator& animator, std::vector<AnimatorStateEntry> states) {
                                                        for (const auto& state : states) {
                                                            // The state is added before its events, which refer
                                                            // to it by name.
                                                            animator.AddState(state.Name, state.Length);
                                                            for (const auto& event : state.Events)
                                                                animator.AddClipEvent(state.Name, event.Time, event.Name);
                                                        }
                                                    })
            .Property<std::vector<std::shared_ptr<AnimationClip>>>("Clips", nullptr,
                                                                  [](Animator& animator, std::vector<std::shared_ptr<AnimationClip>> clips) {
                                                                      // Null entries are skipped, so a gap in the list
                                                                      // doesn't stop the clips after it from being added.
                                                                      for (const auto& clip : clips)
                                                                          if (clip) animator.AddClip(*clip);
                                                                  })
            .Property<std::map<std::string, bool>>("Bools", nullptr, [](Animator& animator, std::map<std::string, bool> values) {
                for (const auto& [name, value] : values) animator.SetBool(name, value);
            })
            // Trigger name to the state it enters from any state.
            .Property<std::map<std::string, std::string>>("Triggers", nullptr,
                                                          [](Animator& animator, std::map<std::string, std::string> transitions) {
                                                              // Being a map, the record holds one target state for
                                                              // each trigger name.
                                                              for (const auto& [trigger, state] : transitions)
                                                                  animator.AddTriggerTransition(trigger, state);
                                                          });
    });
    ComponentTypes::Register<Animation>("Animation", [](ReadOnlyMembers<Animation>& m) {
        m.Property<std::vector<ClipEntry>>("Clips", nullptr, [](Animation& animation, std::vector<ClipEntry> clips) {
            // AddClip replaces by name, so of two entries with the same name the later one stays.
            // It also raises a negative length to 0.
            for (const auto& clip : clips) animation.AddClip({clip.Name, clip.Length, clip.Wrap});
        });
    });
    // Registered without members: its states are made by Play from the clips given to it, so a
    // scene has none to set.
    ComponentTypes::Register<AnimationPlayer>("AnimationPlayer");
    TimelineAssetFile::RegisterAssetType();
    // Unlike a clip, a timeline that can't be found gets no placeholder and no log line here; the
    // lookup just returns null.
    SceneResources::RegisterKind(SceneResourceKind<TimelineAsset>::Name, [](const std::string& name) -> std::shared_ptr<void> {
        return LoadTimeline(name);
    });
    ComponentTypes::Register<TimelinePlayer>("TimelinePlayer", [](ReadOnlyMembers<TimelinePlayer>& m) {
        // A null timeline is handed on to SetTimeline as it is, without a check here.
        m.Property<std::shared_ptr<TimelineAsset>>("Timeline", nullptr, [](TimelinePlayer& player, std::shared_ptr<TimelineAsset> timeline) {
            player.SetTimeline(std::move(timeline));
        });
    });
    ComponentTypes::Register<ParticleSystem>("ParticleSystem", [](ReadOnlyMembers<ParticleSystem>& m) {
        // These bind straight to the component's public fields, so values are stored as read, with
        // no setter to limit them.
        m.Field("Duration", &ParticleSystem::Duration)
            .Field("Loop", &ParticleSystem::Loop)
            .Field("StartLifetime", &ParticleSystem::StartLifetime)
            .Field("PlayOnAwake", &ParticleSystem::PlayOnAwake);
    });
}

}  // namespace Platform::AnimationSceneTypes
