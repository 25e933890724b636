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

/// What both kinds of old furniture share: the authored resource, shelf flag and free-gem mark,
/// the steps done (the piece's record in the level save's integers), the catalogue model and
/// path, the hint of the next step, the items they drop and the stage's credit for a step.
class OldFurnitureBase : public AbstractRenovationObject {
public:
    OldFurnitureBase() = default;
    /// A template's copy: its authored settings, none of its progress.
    OldFurnitureBase(const OldFurnitureBase& other)
        : AbstractRenovationObject(other), Resource(other.Resource), _enableOccupyShelfs(other._enableOccupyShelfs), FreeGemReward(other.FreeGemReward) {}

    // Authored.
    Currency Resource = Currency::Paper;
    bool _enableOccupyShelfs = true;
    /// Its recycling steps also offer the stage's free gem (the stage marks one piece).
    bool FreeGemReward = false;

    /// Raised when the player starts a recycling step on it.
    RenovationObjectEvent& OnRecyclingStepStarted() { return _onRecyclingStepStarted; }
    /// Raised with the piece after each step.
    RenovationObjectEvent& StartRecyclingStep() { return OnRecyclingStepStarted(); }

    std::int32_t CurrentStep() const { return _currentStep; }
    Game::RedecorModel* RedecorModel() const;
    /// Its path below the level, items left out.
    const HashedString& ID() const;
    /// Wood, with a model whose guid holds "Door" in any letter case.
    bool IsDoor() const;
    /// Brick, with a model whose guid holds "Wall" in any letter case.
    bool IsBrickWall() const;
    void OccupyShelfArea();
    void FreeShelfArea();
    void HideHint(IRenovationObject& object);

    // IRenovationObject
    bool NeedsUserConfirmation() const override { return false; }
    void Activate() override;
    bool AllowAutohint() const override { return true; }
    bool CanShowHint() const override { return !IsCompleted() && _shownHintStepIdx == -1; }
    bool CanSkip() const override { return !_skipInProgress && !IsCompleted(); }
    bool IsHintShown() const override { return _shownHintStepIdx == _currentStep; }
    void Skip() override;
    std::int32_t CompletedStepsCount() const override { return _currentStep; }

protected:
    /// The active items below `holder` moved under the stage and, a moment later, woken as
    /// physics items pushed by the recycling settings' impulse and turned about the piece's
    /// forward (its right when the model is turned); false without any.
    bool DropItems(Platform::GameObject& holder);
    /// The stage credits the resource at `at` and, for the marked piece, its free gems at `gemAt`.
    void CreditStep(Platform::Vector3 at, Platform::Vector3 gemAt);
    /// The hit effect a little toward the camera from `point`.
    static void PlayHit(Platform::Vector3 point);
    /// The click hand at `point`, gone with the next step; the camera zooms there unless `autohint`.
    void ShowHintAt(Platform::Vector3 point, bool autohint);
    /// The steps done into the level's record of `self` (the piece as a saveable).
    void SaveStepCount(const ISaveable& self);
    /// The stored count, limited to `steps`, becomes the current one; false without a record.
    bool LoadStepCount(const ISaveable& self, std::int32_t steps);
    void OnDisable() override { FreeShelfArea(); }

    std::int32_t _currentStep = 0;
    bool _skipInProgress = false;
    std::int32_t _shownHintStepIdx = -1;
    mutable Platform::ObjectRef<Game::RedecorModel> _model;

private:
    RenovationObjectEvent _onRecyclingStepStarted;
    mutable std::optional<HashedString> _id;
    Platform::Subscription _hintSubscription;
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

    // --- queries ---
    /// The parts in removal order: the enabled renderers below the piece in hierarchy order that
    /// lie under no shelf, skip marker, item or item view, then the piece's own renderer.
    const std::vector<Platform::ObjectRef<Platform::MeshRenderer>>& Steps() const { return _steps; }
    std::int32_t RecycleStepsCount() const { return static_cast<std::int32_t>(_steps.size()); }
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

    // IRenovationObject
    bool IsCompleted() const override { return _currentStep >= RecycleStepsCount(); }
    /// Collects the parts.
    void InitAfterGeneration() override;
    void AutoComplete(Platform::KeyCode key) override;
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    void MemorizeForReplay() override;
    void PrepareForReplay() override;
    std::function<bool()> Replay() override;
    void ShowHint(bool autohint) override;
    std::int32_t StepsCount() const override { return RecycleStepsCount(); }

    // ILateClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return Enabled(); }

    // ISaveable
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override { SaveStepCount(*this); }
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// False without a record; the stored count limited to the parts: the removed parts hidden,
    /// a complete piece hidden.
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override { return SaveDataKey{"IntDictionary", ID().HashCode()}; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RecycleFurniture>(*this); }
    /// Kills the parts' flights.
    void OnDestroy() override;

private:
    void CollectSteps();
    void FlightEnded(Platform::MeshRenderer* part);

    std::vector<Platform::ObjectRef<Platform::MeshRenderer>> _steps;
    std::vector<ObjectReplayState> _stepReplayStates;
    int _flightsInProgress = 0;
    bool _completionRaised = false;
};

}  // namespace Game
