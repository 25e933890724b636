#pragma once
// Old furniture (or an old wallpaper, door or brick wall) the player breaks in authored steps in
// the trash phase: each accepted tap plays the next step's clip on that step's own layer, drops
// the items of the step's shelf as loose physics items, switches the step's collider off and
// credits one recycling resource, and hides the part it breaks away once its clip has played; the
// last step drops what is left on the piece, completes it and hides it once its clip has played. The number of steps done is its record in the level save.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/input/LateClickHandler.h"
#include "game/level/ISaveable.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/animation/Animation.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ObjectRef.h"
#include "state/Currency.h"
#include "state/HashedString.h"

namespace Game {

/// Scene component on the piece's object, beside its clip player (Platform::Animation) and,
/// usually, its catalogue model and Furniture; main thread. It owns none of the items it drops.
class AnimatedRecycleFurniture : public OldFurnitureBase, public ISaveable {
public:
    /// One breaking step: its clip, the shelf whose items fall with it, a collider it switches
    /// off and the part it breaks away, hidden once the clip has played (all optional; the clips
    /// pose nothing here, so the part is what shows the break).
    struct BreakStep {
        std::shared_ptr<Platform::AnimationClip> Animation;
        Platform::ObjectRef<GridShelf> Shelf;
        Platform::ObjectRef<Platform::Collider> DisableCollider;
        Platform::ObjectRef<Platform::GameObject> BrokenPart;
    };

    /// Taps closer together than this (game time) count once.
    static constexpr float MinTapInterval = 0.1f;
    static constexpr int AnimationLayersCapacity = 8;

    AnimatedRecycleFurniture() = default;
    /// A template's copy: its authored settings, none of its progress.
    AnimatedRecycleFurniture(const AnimatedRecycleFurniture& other);

    // Authored.
    std::vector<BreakStep> _steps;
    float _animationSpeed = 1.0f;

    // --- queries ---
    const std::vector<BreakStep>& Steps() const { return _steps; }
    std::int32_t RecycleStepsCount() const { return static_cast<std::int32_t>(_steps.size()); }
    /// The clip player on the piece's object, found on first use; null without one.
    Platform::Animation* AnimationPlayer() const;
    /// Paper, with a model of the category "Wallpapers".
    bool IsWallpaper() const;

    // --- breaking ---
    /// The step at the current count, counted as done; none once all are.
    const BreakStep* GetNextRecycleStep();
    /// Breaks a step already counted (see the header); nothing for none.
    void RemoveStep(const BreakStep* step);
    /// A tap on one of the piece's click handlers.
    void OnLateClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint);
    bool EnableTouches() const { return Enabled(); }
    void SetEnableTouches(bool enable);
    /// Every active renderer below the piece.
    void EnableRenders(bool enable);

    // IRenovationObject
    bool IsCompleted() const override { return _currentStep >= RecycleStepsCount(); }
    void InitAfterGeneration() override;
    void AutoComplete(Platform::KeyCode key) override;
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    void MemorizeForReplay() override {}
    void PrepareForReplay() override;
    std::function<bool()> Replay() override;
    void ShowHint(bool autohint) override;
    std::int32_t StepsCount() const override { return RecycleStepsCount(); }

    // ISaveable
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override { SaveStepCount(*this); }
    /// The stored count, limited to the steps: the done steps show their end poses at once, their
    /// parts hidden, and a completed piece is hidden. Nothing is dropped, switched off or credited: the dropped items
    /// come back through their own records.
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// False without a record.
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override { return SaveDataKey{"IntDictionary", ID().HashCode()}; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    /// Drops the active items below `t` as physics items; with any, every collider left below it
    /// goes off.
    void MakePhysicsStuff(Platform::GameObject& t);
    /// The seconds the step's clip plays at the piece's speed; 0 without a clip.
    float ClipDuration(const BreakStep& step) const;
    /// Deactivates the object once `seconds` of game time have passed (at once for none).
    static void HideAfter(Platform::GameObject* object, float seconds);
    Platform::Vector3 ModelCenter() const;

    mutable Platform::ObjectRef<Platform::Animation> _animationPlayer;
    std::vector<Platform::ObjectRef<LateClickHandler>> _clickHandlers;
    std::vector<Platform::Subscription> _clickSubscriptions;
    double _lastClickTime = -1.0;
};

}  // namespace Game
