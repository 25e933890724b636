#pragma once
// Old furniture the player removes part by part in the trash phase: each tap takes off the next
// visible part, which flies away (sideways for doors and windows, up for the rest) and vanishes;
// the items on it drop as loose physics items, and the stage credits a recycling resource for
// it. The piece completes, once, when the last part's flight ends. The parts removed are its record
// in the level save's integers.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/input/GestureTargets.h"
#include "game/level/ISaveable.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "gameplay/renovation/stage/ObjectReplayState.h"
#include "platform/core/Event.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectRef.h"
#include "state/Currency.h"
#include "state/HashedString.h"

namespace Game {

/// What both kinds of old furniture share: the stage's free-gem mark and the recycling-step event.
class OldFurnitureBase : public AbstractRenovationObject {
public:
    /// Its recycling steps also offer the stage's free gem (the stage marks one piece).
    bool FreeGemReward = false;
    /// Raised when the player starts a recycling step on it.
    RenovationObjectEvent& OnRecyclingStepStarted() { return _onRecyclingStepStarted; }

private:
    RenovationObjectEvent _onRecyclingStepStarted;
};

/// Scene component on the piece's object, beside its collider and, usually, its catalogue model
/// and Furniture; main thread. It owns none of the items it drops.
class RecycleFurniture : public OldFurnitureBase, public ILateClickable, public ISaveable {
public:
    static constexpr float FlightTime = 0.2f;
    static constexpr float ReplayFlightTime = 0.1f;
    static constexpr float DropPhysicsDelay = 0.1f;
    static constexpr float SideDistance = 10.0f;
    static constexpr float RiseDistance = 20.0f;

    RecycleFurniture() = default;
    /// A template's copy: its authored settings, none of its progress.
    RecycleFurniture(const RecycleFurniture& other)
        : OldFurnitureBase(other), ISaveable(other), Resource(other.Resource), _enableOccupyShelfs(other._enableOccupyShelfs) {
        FreeGemReward = other.FreeGemReward;
    }

    // Authored.
    Currency Resource = Currency::Paper;
    bool _enableOccupyShelfs = true;

    /// Raised with the piece after each part it loses.
    RenovationObjectEvent& StartRecyclingStep() { return OnRecyclingStepStarted(); }

    // --- queries ---
    /// The parts in removal order: the enabled renderers below the piece in hierarchy order that
    /// lie under no shelf, skip marker, item or item view, then the piece's own renderer.
    const std::vector<Platform::ObjectRef<Platform::MeshRenderer>>& Steps() const { return _steps; }
    std::int32_t RecycleStepsCount() const { return static_cast<std::int32_t>(_steps.size()); }
    std::int32_t CurrentStep() const { return _currentStep; }
    Game::RedecorModel* RedecorModel() const;
    const HashedString& ID() const;
    /// Wood, with a model whose guid holds "Door" in any letter case.
    bool IsDoor() const;
    /// Brick, with a model whose guid holds "Wall" in any letter case.
    bool IsBrickWall() const;
    /// Flights of removed parts not yet ended.
    int FlightsInProgress() const { return _flightsInProgress; }

    // --- removing ---
    /// The part at the current count, counted as removed; none once all are.
    Platform::MeshRenderer* GetNextRecycleStep();
    /// Drops the part's items, flies it away, credits the resource, saves; nothing for none.
    void RemoveStep(Platform::MeshRenderer* stepRenderer);
    /// Where the part flies: 10 along −x (or −z when the model is turned) for a part with a door
    /// and for the categories carried to the side; 20 up for any other.
    Platform::Vector3 GetTargetMovePos(const Platform::Transform& stepT) const;
    bool EnableTouches() const { return Enabled(); }
    void SetEnableTouches(bool enable);
    void OccupyShelfArea();
    void FreeShelfArea();
    void HideHint(IRenovationObject& object);

    // IRenovationObject
    bool IsCompleted() const override { return _currentStep >= RecycleStepsCount(); }
    bool NeedsUserConfirmation() const override { return false; }
    /// Collects the parts.
    void InitAfterGeneration() override;
    void AutoComplete(Platform::KeyCode key) override;
    void Activate() override;
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    void MemorizeForReplay() override;
    void PrepareForReplay() override;
    std::function<bool()> Replay() override;
    bool AllowAutohint() const override { return true; }
    bool CanShowHint() const override { return !IsCompleted() && _shownHintStepIdx == -1; }
    bool CanSkip() const override { return !_skipInProgress && !IsCompleted(); }
    bool IsHintShown() const override { return _shownHintStepIdx == _currentStep; }
    void ShowHint(bool autohint) override;
    void Skip() override;
    std::int32_t StepsCount() const override { return RecycleStepsCount(); }
    std::int32_t CompletedStepsCount() const override { return _currentStep; }

    // ILateClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return Enabled(); }

    // ISaveable
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override;
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// False without a record; the stored count limited to the parts: the removed parts hidden,
    /// a complete piece hidden.
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RecycleFurniture>(*this); }
    void OnDisable() override { FreeShelfArea(); }

private:
    void CollectSteps();
    void DropItems(Platform::GameObject& part);
    void FlightEnded(Platform::MeshRenderer* part);

    std::vector<Platform::ObjectRef<Platform::MeshRenderer>> _steps;
    std::int32_t _currentStep = 0;
    mutable Platform::ObjectRef<Game::RedecorModel> _model;
    mutable std::optional<HashedString> _id;
    std::vector<ObjectReplayState> _stepReplayStates;
    bool _skipInProgress = false;
    std::int32_t _shownHintStepIdx = -1;
    int _flightsInProgress = 0;
    bool _completionRaised = false;
    Platform::Subscription _hintSubscription;
};

}  // namespace Game
