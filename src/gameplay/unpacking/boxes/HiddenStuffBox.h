#pragma once
// The hidden-object box of a level's last phase: an open packing box that takes the hidden items
// scattered among the room's other items (door keys among those go into their containers). When
// every hidden item is in, its flaps close and the phase is complete. It shows at most one hint a
// level: a door key still outside its container first, else a hidden item. It keeps no record:
// the items' records put the packed ones back while the level loads, which completes a full box
// at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/level/ISaveable.h"
#include "gameplay/renovation/stage/IRenovationObject.h"
#include "gameplay/unpacking/boxes/BasePackBox.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Stuff;

/// Scene component on the box's object, authored with its items; main thread. A renovation object
/// of its own (not an AbstractRenovationObject): only OnCompleted of its six events is raised.
class HiddenStuffBox : public BasePackBox, public IRenovationObject, public ISaveable {
public:
    static constexpr const char* SnapInterstitialPlacement = "ad_interstitial_stuff_depacking";
    /// Seconds between two flaps starting to close, and from the first to the completion.
    static constexpr float CoverCloseInterval = 0.25f;
    static constexpr float CompleteDelay = 1.25f;
    /// How far an item not on a shelf may move to the closest one when the phase opens.
    static constexpr float SnapToShelfDisplacement = 0.5f;

    HiddenStuffBox() = default;
    /// A template's copy: its settings, none of its state.
    HiddenStuffBox(const HiddenStuffBox& other);

    // Authored.
    /// The flaps and each one's open local rotation (Euler degrees).
    std::vector<Platform::ObjectRef<Platform::GameObject>> covers;
    std::vector<Platform::Vector3> coversOpenRotation;
    /// The nodes whose items are the hidden items (the targets) and the other items.
    Platform::ObjectRef<Platform::GameObject> HiddenStuffContainer;
    Platform::ObjectRef<Platform::GameObject> OtherStuffContainer;

    /// The player started dragging a hidden or other item.
    Platform::RecordEvent<> StuffDragged;
    /// A hidden item went into the box.
    Platform::RecordEvent<Stuff&> OneStuffPacked;

    // --- queries ---
    /// The other items taking part (door keys among them), in their set order.
    std::vector<Stuff*> OtherStuff() const;
    std::int32_t ClosedCovers() const { return _closedCovers; }
    /// The item whose hint was shown; kept for the rest of the level.
    Stuff* HintedStuff() const;
    /// The item's current snap lies on this box.
    bool StuffPackedToThisBox(const Stuff& stuff) const;
    /// A door key of the other items that is active, not the hinted one and not in a container;
    /// else the first active hidden item that is not the hinted one; else null.
    Stuff* FindHintStuff() const;

    // BasePackBox
    /// Targets and other items from their nodes; each may be shown as invalid and names this box.
    void InitBox() override;
    bool IsBoxOpen() const override { return _isBoxOpen; }
    void OnAllStuffPacked(bool showAnimation) override;

    // IRenovationObject
    Platform::Transform* transform() const override { return &GetTransform(); }
    RenovationStage* Stage() const override { return _stage; }
    void SetStage(RenovationStage* stage) override { _stage = stage; }
    bool AllowEdit() const override { return _allowEdit; }
    void SetAllowEdit(bool allow) override { _allowEdit = allow; }
    bool IsCompleted() const override { return _isCompleted; }
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return false; }
    bool UserConfirmed() const override { return _userConfirmed; }
    void SetUserConfirmed(bool confirmed) override { _userConfirmed = confirmed; }
    void OnUserConfirmed() override {}
    void InitBeforeGeneration() override {}
    void InitAfterGeneration() override {}
    void OnRunRenovationStage() override {}
    RenovationObjectEvent& OnCompleted() override { return _onCompleted; }
    RenovationObjectEvent& OnStartEdit() override { return _onStartEdit; }
    RenovationObjectEvent& OnEndEdit() override { return _onEndEdit; }
    RenovationObjectEvent& OnActivated() override { return _onActivated; }
    RenovationObjectEvent& OnAnyGoodUserAction() override { return _onAnyGoodUserAction; }
    RenovationObjectEvent& OnProgressChanged() override { return _onProgressChanged; }
    /// Snaps each target into the box (the packing then completes it).
    void AutoComplete(Platform::KeyCode key) override;
    /// Opens the box, takes floor cells and readies every item: the pack searches, a shelf for
    /// those on none, and their snaps and drags followed.
    void Activate() override;
    void EnableEdit(bool, bool) override {}
    void ForceExit() override {}
    const LibraryObject* AppliedLibraryObject() const override { return nullptr; }
    std::int32_t Price() const override { return 0; }
    void ShowPrice(bool) override {}
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    std::function<bool()> Replay() override { return {}; }
    void ReplayFinished() override {}
    bool AllowAutohint() const override { return false; }
    /// No hint shown yet and one to show.
    bool CanShowHint() const override;
    bool CanSkip() const override { return false; }
    bool IsHintShown() const override { return HintedStuff() != nullptr; }
    /// Highlights FindHintStuff (yellow outline, invalid look) and turns the camera to it.
    void ShowHint(bool autohint) override;
    void Skip() override {}
    std::int32_t StepsCount() const override { return 0; }
    std::int32_t CompletedStepsCount() const override { return 0; }
    bool HasPredefinedState() const override { return false; }
    Platform::GameObject& SceneObject() const { return GetGameObject(); }

    // ISaveable: no record of its own.
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::PackBoxes; }
    void SaveToSaveData() override {}
    void LoadFromSaveData() override {}
    void AfterEverythingIsLoadedFromSave() override {}

    // Authoring aid: the flaps' current rotations, made positive, as their open ones.
    void SaveCoverOpenRotations();

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void OnStuffSnapped(Stuff& stuff, bool playFeedbacks);
    void CloseCoversWithAnimation();
    void CloseCoversNow();
    void CompleteBox();

    RenovationStage* _stage = nullptr;
    bool _allowEdit = true;
    bool _userConfirmed = false;
    bool _isCompleted = false;
    bool _isBoxOpen = false;
    std::int32_t _closedCovers = 0;
    std::vector<Platform::ObjectRef<Platform::Component>> _otherStuff;
    Platform::ObjectRef<Platform::Component> _shownHintStuff;
    std::vector<Platform::Subscription> _itemSubscriptions;
    RenovationObjectEvent _onCompleted, _onStartEdit, _onEndEdit, _onActivated, _onAnyGoodUserAction, _onProgressChanged;
};

}  // namespace Game
