#include "platform/animation/AnimationSceneTypes.h"

#include <map>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/ComponentTypes.h"

namespace Platform::AnimationSceneTypes {

namespace {

struct AnimatorStateEntry {
    std::string Name;
    float Length = 0.0f;

    static void Describe(Members<AnimatorStateEntry>& m) {
        m.Field("Name", &AnimatorStateEntry::Name).Field("Length", &AnimatorStateEntry::Length);
    }
};

struct ClipEntry {
    std::string Name;
    float Length = 0.0f;
    WrapMode Wrap = WrapMode::Once;

    static void Describe(Members<ClipEntry>& m) {
        m.Field("Name", &ClipEntry::Name).Field("Length", &ClipEntry::Length).Field("WrapMode", &ClipEntry::Wrap);
    }
};

}  // namespace

void Register() {
    ComponentTypes::Register<Animator>("Animator", [](Members<Animator>& m) {
        m.Property<std::vector<AnimatorStateEntry>>("States", nullptr,
                                                    [](Animator& animator, std::vector<AnimatorStateEntry> states) {
                                                        for (const auto& state : states) animator.AddState(state.Name, state.Length);
                                                    })
            .Property<std::map<std::string, bool>>("Bools", nullptr, [](Animator& animator, std::map<std::string, bool> values) {
                for (const auto& [name, value] : values) animator.SetBool(name, value);
            });
    });
    ComponentTypes::Register<Animation>("Animation", [](Members<Animation>& m) {
        m.Property<std::vector<ClipEntry>>("Clips", nullptr, [](Animation& animation, std::vector<ClipEntry> clips) {
            for (const auto& clip : clips) animation.AddClip({clip.Name, clip.Length, clip.Wrap});
        });
    });
    ComponentTypes::Register<AnimationPlayer>("AnimationPlayer");
    ComponentTypes::Register<ParticleSystem>("ParticleSystem", [](Members<ParticleSystem>& m) {
        m.Field("Duration", &ParticleSystem::Duration)
            .Field("Loop", &ParticleSystem::Loop)
            .Field("StartLifetime", &ParticleSystem::StartLifetime)
            .Field("PlayOnAwake", &ParticleSystem::PlayOnAwake);
    });
}

}  // namespace Platform::AnimationSceneTypes
