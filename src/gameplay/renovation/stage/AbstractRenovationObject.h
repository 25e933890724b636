#pragma once
// The base of the scene components a renovation task tracks: the shared state (owning stage,
// editable and confirmed flags, editing), the six events, their raising and the default hint.
#include <cstdint>
#include <functional>

#include "gameplay/renovation/stage/IRenovationObject.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component; main thread. Subclasses supply IsCompleted, NeedsUserConfirmation,
/// AutoComplete and the replay trio, and call RaiseOnCompleted exactly when their work is done.
class AbstractRenovationObject : public Platform::Component, public IRenovationObject {
public:
    AbstractRenovationObject() = default;
    AbstractRenovationObject(const AbstractRenovationObject& other);

    Platform::Transform* transform() const final;
    RenovationStage* Stage() const final { return _stage; }
    void SetStage(RenovationStage* stage) final { _stage = stage; }
    bool AllowEdit() const final { return _allowEdit; }
    void SetAllowEdit(bool allow) final { _allowEdit = allow; }
    bool UserConfirmed() const final { return _userConfirmed; }
    void SetUserConfirmed(bool confirmed) final { _userConfirmed = confirmed; }

    RenovationObjectEvent& OnCompleted() final { return _onCompleted; }
    RenovationObjectEvent& OnStartEdit() final { return _onStartEdit; }
    RenovationObjectEvent& OnEndEdit() final { return _onEndEdit; }
    RenovationObjectEvent& OnActivated() final { return _onActivated; }
    RenovationObjectEvent& OnAnyGoodUserAction() final { return _onAnyGoodUserAction; }
    RenovationObjectEvent& OnProgressChanged() final { return _onProgressChanged; }

    void InitBeforeGeneration() override {}
    void InitAfterGeneration() override {}
    void OnRunRenovationStage() override {}
    void OnUserConfirmed() override {}
    void Activate() override {}
    void EnableEdit(bool /*enableEdit*/, bool /*showEditPin*/) override {}
    /// Clears the editing flag and raises OnEndEdit, also when the object was not being edited.
    void ForceExit() override;
    const LibraryObject* AppliedLibraryObject() const override { return nullptr; }
    std::int32_t Price() const override { return 0; }
    void ShowPrice(bool /*show*/) override {}
    virtual bool NeedsBudgetConfirmation() const { return false; }
    bool HideTasksMenuWhileEdit() const override { return false; }
    void ReplayFinished() override {}
    bool CanSkip() const override { return false; }
    void Skip() override {}
    std::int32_t StepsCount() const override { return 1; }
    /// 1 once complete, else 0.
    std::int32_t CompletedStepsCount() const override { return IsCompleted() ? 1 : 0; }
    bool HasPredefinedState() const override { return false; }
    bool AllowAutohint() const override { return false; }
    /// Under the player's control, not complete and not being edited.
    bool CanShowHint() const override;
    /// The base never records a shown hint.
    bool IsHintShown() const override { return false; }
    /// The tapping hand over the object (its model's bounds centre, else its position); a hint
    /// the player asked for also moves the camera to it (zoom 10 over 0.5 s).
    void ShowHint(bool autohint) override;

    bool IsEditing() const { return _isEditing; }
    Platform::GameObject& SceneObject() const { return GetGameObject(); }
    /// Where the hint points.
    Platform::Vector3 HintPoint() const;

protected:
    /// Hides the hint, raises OnProgressChanged, then OnCompleted.
    void RaiseOnCompleted();
    void RaiseOnProgressChangedEvent();
    void RaiseGoodUserActionEvent();
    /// Sets the editing flag, hides the hint, raises OnStartEdit.
    void RaiseOnStartEdit();
    void RaiseOnEndEdit();
    void RaiseActivated();
    /// Hides every tutorial overlay.
    void HideHint();

private:
    RenovationStage* _stage = nullptr;
    bool _allowEdit = true;
    bool _userConfirmed = false;
    bool _isEditing = false;
    RenovationObjectEvent _onCompleted;
    RenovationObjectEvent _onStartEdit;
    RenovationObjectEvent _onEndEdit;
    RenovationObjectEvent _onActivated;
    RenovationObjectEvent _onAnyGoodUserAction;
    RenovationObjectEvent _onProgressChanged;
};

}  // namespace Game
