#pragma once
// The 3D pack of the pack-opening screen: the pack type's material on the model, its idle and
// open effects, and the appear, idle, open and hide clips played by the clip player on the same
// object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectRef.h"
#include "state/InventoryPackType.h"

namespace Game {

/// The look of one pack type.
struct PackTypeSettings {
    InventoryPackType PackType = InventoryPackType::None;
    std::shared_ptr<Platform::Material> Material;
    Platform::ObjectRef<Platform::ParticleSystem> IdleFx;
    Platform::ObjectRef<Platform::ParticleSystem> OpenFx;
};

/// Effects are switched by activating their objects (they play when activated). Main thread.
class AnimatedGatchaPack : public Platform::Component {
public:
    static constexpr float TransitionTime = 0.25f;
    /// Scaled seconds after which the hide clip stops and the pack hides.
    static constexpr float MoveDownTime = 0.4f;

    AnimatedGatchaPack() = default;
    AnimatedGatchaPack(const AnimatedGatchaPack& other);

    InventoryPackType CurrentPackType() const { return _currentType; }

    /// The type's entry (the first one when none matches): its material on every pack renderer,
    /// every effect off but its idle effect.
    void UpdateView(InventoryPackType packType);
    /// Shows the pack and plays the jump clip, then the idle clip.
    void PlayAppearAnimation();
    void PlayIdleAnimation();
    /// The current entry's open effect on, the open clip.
    void PlayOpenAnimation();
    /// The second opening effect on.
    void PlayItemsStartFx();
    /// The hide clip; after MoveDownTime it stops and the pack hides.
    void MoveDown();
    void StopAllFx();
    /// Dormant: local position to zero.
    void MoveToInitialPosition();
    /// Cross-fades to the clip in TransitionTime; `onEnd` runs when that play of the clip ends.
    void PlayAnimation(const std::string& clip, std::function<void()> onEnd = {});

    std::vector<Platform::ObjectRef<Platform::Renderer>> _renderers;
    std::vector<PackTypeSettings> _packTypeSettings;
    std::string _idleClip = "idle";
    std::string _jumpClip = "jump";
    std::string _hideClip = "hide";
    std::string _openClip = "open";
    Platform::ObjectRef<Platform::ParticleSystem> _openFx2;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimatedGatchaPack>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::Animation* Player() const;
    const PackTypeSettings* Current() const;

    InventoryPackType _currentType = InventoryPackType::None;
    std::size_t _current = 0;
};

}  // namespace Game
