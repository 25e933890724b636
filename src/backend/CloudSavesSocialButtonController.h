#pragma once
// The settings screen's cloud-save sign-in button.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Game {

/// Shows the signed-in or the signed-out look from the save's cloud-save flag. The sign-in and
/// sign-out themselves belong to the cloud save service; until it drives them, a press is logged
/// and changes nothing. Main thread.
class CloudSavesSocialButtonController final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Button> _signInButton;
    Platform::ObjectRef<Platform::GameObject> _signedInLook;
    Platform::ObjectRef<Platform::GameObject> _signedOutLook;

    /// Wires the button and shows the look of the save's IsCloudSaveActivated (signed out without
    /// a save).
    void Init();
    /// Raised with true after a sign-in and with false after a sign-out.
    Platform::Event<bool>& CloudSavesStatusChanged() { return _statusChanged; }
    /// The sign-in's outcome: the look, the save's flag and the event.
    void SetCloudSavesActivated(bool activated);
    bool ShowsSignedIn() const { return _signedIn; }

private:
    void ShowLook(bool signedIn);

    Platform::Event<bool> _statusChanged;
    Platform::Subscription _click;
    bool _signedIn = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CloudSavesSocialButtonController, "Game.CloudSavesSocialButtonController")
