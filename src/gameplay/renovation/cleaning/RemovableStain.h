#pragma once
// A stain on a wall or the floor of a renovation room. A tap flies the camera to it and locks the
// other controls; the finger's rubbing then dissolves it in proportion to the screen distance
// rubbed (the square root of the share of the distance needed); at 0.8 it is clean, plays the
// clean effect and goes. The progress is its record in the level save's floats.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/input/GestureTargets.h"
#include "game/input/UserInputController.h"
#include "game/level/ISaveable.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Game {

/// Scene component beside the stain's sprite renderer and collider; main thread.
class RemovableStain : public AbstractRenovationObject, public ITouchable, public IClickable, public ISaveable {
public:
    using StainOrientation = Game::StainOrientation;
    /// The progress at which the stain is clean.
    static constexpr float CompletedProgress = 0.8f;
    static constexpr float RubZoom = 6.0f;
    /// The progress that clears the rub tutorial.
    static constexpr float TutorialDoneProgress = 0.2f;
    /// Progress a second while the replay dissolves it.
    static constexpr float ReplaySpeed = 5.0f;
    static constexpr float CleanFxLifetime = 2.0f;

    RemovableStain() = default;
    /// A template's copy: its orientation, none of its progress.
    RemovableStain(const RemovableStain& other) : AbstractRenovationObject(other), ISaveable(other), Orientation(other.Orientation) {}

    StainOrientation Orientation = StainOrientation::Unknown;

    // --- queries ---
    float RemovingProgress() const { return _removingProgress; }
    float DragDistance() const { return _dragDistance; }
    /// Screen pixels of rubbing that give progress 1 (the collider's world diagonal times the
    /// settings' StainRemovingDistanceK); 0 before generation ends.
    float DragDistanceToComplete() const { return _dragDistanceToComplete; }
    bool InRemoveMode() const { return _inRemoveMode; }
    bool TutorialShown() const { return _tutorialShown; }
    Platform::Vector2 NoiseOffset() const { return _noiseOffset; }
    const HashedString& ID() const;
    Platform::Collider* Collider() const;
    /// Camera angles while rubbing: Floor (75, 45), Wall_XY (30, 10), Wall_ZY (30, 80), else (30, 45).
    static Platform::Vector3 GetStainCameraRotation(StainOrientation orientation);
    bool EnableTouches() const { return Enabled(); }
    void SetEnableTouches(bool enable) { SetEnabled(enable); }

    // --- rubbing ---
    /// The tap: camera, locks, exit button, sponge, then the tutorial once the camera arrived.
    void StartRemovingStain();
    /// Leaves rubbing (the exit button's action too); the progress stays.
    void ForceExit() override;

    // IRenovationObject
    bool IsCompleted() const override { return _removingProgress >= CompletedProgress; }
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return true; }
    /// The noise offset drawn, the stain shown undissolved, the distance needed measured.
    void InitAfterGeneration() override;
    /// Progress 1 and gone without the clean effect; OnCompleted; saved.
    void AutoComplete(Platform::KeyCode key) override;
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    void MemorizeForReplay() override {}
    void PrepareForReplay() override;
    std::function<bool()> Replay() override;
    bool AllowAutohint() const override { return true; }
    bool CanSkip() const override { return !_skipInProgress && !IsCompleted(); }
    void Skip() override;

    // ITouchable
    void OnTouchStart(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchMove(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchStop() override {}
    bool CanBeTouched() const override { return Enabled() && _inRemoveMode; }
    // IClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return Enabled() && !_inRemoveMode && !IsCompleted(); }

    // ISaveable
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override;
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// False without a record. A stored value outside 0..1 is limited to it (not a number: 0).
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RemovableStain>(*this); }

private:
    void UpdateStainRenderer(float disolveK);
    void ShowTutorialIfNeeded();
    void HideTutorialIfNeeded();
    void RemovingStainCompleted();
    void ShowCleanFX();
    Platform::SpriteRenderer* SpriteRenderer() const;

    mutable Platform::ObjectRef<Platform::SpriteRenderer> _spriteRenderer;
    mutable Platform::ObjectRef<Platform::Collider> _collider;
    Platform::Vector2 _noiseOffset;
    bool _inRemoveMode = false;
    float _removingProgress = 0.0f;
    float _dragDistance = 0.0f;
    float _dragDistanceToComplete = 0.0f;
    Platform::Vector2 _lastScreenPos;
    bool _tutorialShown = false;
    mutable std::optional<HashedString> _id;
    bool _skipInProgress = false;
};

}  // namespace Game
