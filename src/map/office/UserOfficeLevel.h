#pragma once
// The player's office: a house level with characters that runs two tutorials on top of it. After
// the second completed mission it leads the player to the setup button, into the tutorial room and
// through clearing its trash and old furniture; afterwards it focuses the camera on the main
// character once.
#include <vector>

#include "map/houses/HomeLevel.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class HomeRoom;
class HouseControls;
class OfficeCharacter;
class RenovationStage;

/// Scene component on the office scene's root; main thread.
class UserOfficeLevel : public HomeLevel {
public:
    /// Where the tapping hand stands from its target.
    static constexpr Platform::Vector3 HandOffset{0.0f, -30.0f, 0.0f};
    /// Seconds from the last trash or furniture done to the emulated presses and to the dialogs.
    static constexpr float PressesDelay = 1.0f;
    static constexpr float DialogsDelay = 1.5f;
    static constexpr Platform::Vector3 FocusOffset{0.0f, 10.0f, 0.0f};
    static constexpr float FocusZoom = 15.0f;
    static constexpr float FocusSeconds = 1.5f;

    /// The tutorial's steps, in order.
    enum class TutorialStep { None, Dialogs, SetupButton, RoomPin, Cleaning, Finishing, Done };

    // Scene settings.
    Platform::ObjectRef<OfficeCharacter> _mainCharacter;
    Platform::ObjectRef<HomeRoom> _tutorialRoom;

    bool IsUserOfficeLevel() const override { return true; }
    /// The house level's loading, then the office's: the first tutorial's flag, the second
    /// tutorial, the setup button's lock.
    void OnLoaded() override;

    /// Whether the setup button is locked: the setting asks it and no house is completed yet.
    static bool IsSetupLocked();
    TutorialStep SecondTutorialStep() const { return _step; }
    void StartSecondOfficeTutorial();
    /// Once per save: the main character back at its start and still, the camera on it.
    void RunMainCharacterFocus();

protected:
    /// While the tutorial room is cleaned: whether it is done (also when it was before its pin's tap).
    void UpdateImmediate() override;
    void DeferredOnDestroy() override;

private:
    HouseControls* Controls() const;
    RenovationStage* TutorialStage() const;
    void SetDirtyWindowsClickable(bool value) const;
    void OnTutorialDialogsClosed();
    void OnTutorialSetupClicked();
    void OnTutorialRoomPinClicked();
    void OnTutorialObjectCompleted();

    TutorialStep _step = TutorialStep::None;
    std::vector<Platform::Subscription> _tutorialSubscriptions;
};

}  // namespace Game
