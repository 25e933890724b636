#pragma once
// The trash phase's wait for the furniture that must be sold in this level: complete once every
// such pin sold its piece.
#include <vector>

#include "gameplay/renovation/stage/IRenovationObject.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class RenovationPlaceholder;

/// Plain object owned by the stage; main thread. Of its events it raises only OnCompleted, at a
/// sale that leaves every pin sold (a pin gone counts as sold). Never editable, so the typed
/// queries for user-controlled objects skip it; editing, hints, prices and replay do nothing.
class WaitAllFurnitureSold final : public IRenovationObject {
public:
    /// Keeps the pins and follows their sales.
    explicit WaitAllFurnitureSold(const std::vector<RenovationPlaceholder*>& pins);

    Platform::Transform* transform() const override { return nullptr; }
    RenovationStage* Stage() const override { return _stage; }
    void SetStage(RenovationStage* stage) override { _stage = stage; }
    bool AllowEdit() const override { return false; }
    void SetAllowEdit(bool /*allow*/) override {}
    bool IsCompleted() const override { return CompletedStepsCount() >= StepsCount(); }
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
    /// Sells every pin still holding its piece, with bucks and effects.
    void AutoComplete(Platform::KeyCode key) override;
    void Activate() override {}
    void EnableEdit(bool /*enableEdit*/, bool /*showEditPin*/) override {}
    void ForceExit() override {}
    const LibraryObject* AppliedLibraryObject() const override { return nullptr; }
    std::int32_t Price() const override { return 0; }
    void ShowPrice(bool /*show*/) override {}
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    std::function<bool()> Replay() override { return {}; }
    void ReplayFinished() override {}
    bool AllowAutohint() const override { return false; }
    bool CanShowHint() const override { return false; }
    bool CanSkip() const override { return false; }
    bool IsHintShown() const override { return false; }
    void ShowHint(bool /*autohint*/) override {}
    void Skip() override {}
    /// One per pin; the pins sold.
    std::int32_t StepsCount() const override { return static_cast<std::int32_t>(_pins.size()); }
    std::int32_t CompletedStepsCount() const override;
    bool HasPredefinedState() const override { return false; }

private:
    void OnFurnitureSold();

    std::vector<Platform::ObjectRef<RenovationPlaceholder>> _pins;
    std::vector<Platform::Subscription> _subscriptions;
    RenovationStage* _stage = nullptr;
    bool _userConfirmed = false;
    RenovationObjectEvent _onCompleted, _onStartEdit, _onEndEdit, _onActivated, _onAnyGoodUserAction, _onProgressChanged;
};

}  // namespace Game
