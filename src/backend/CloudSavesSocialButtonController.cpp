/*
 * Keeps the button's two looks, the save's cloud flag and a status event in step. Init reads the
 * flag once; later changes come through SetCloudSavesActivated.
 */
#include "backend/CloudSavesSocialButtonController.h"

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"

namespace Game {

void CloudSavesSocialButtonController::Init() {
    if (auto* button = _signInButton.Get()) {
        _click = button->OnClick().Subscribe([] {
            Platform::Console::Log("CloudSavesSocialButtonController: the cloud save sign-in is not available in this build.");
        });
    }
    const auto* save = GameSaveData::Instance();
    ShowLook(save && save->IsCloudSaveActivated);
}

void CloudSavesSocialButtonController::SetCloudSavesActivated(bool activated) {
    // Record and look are updated before the event is raised, so a listener that reads either sees
    // the new state.
    if (auto* save = GameSaveData::Instance()) save->IsCloudSaveActivated = activated;
    ShowLook(activated);
    _statusChanged.Raise(activated);
}

void CloudSavesSocialButtonController::ShowLook(bool signedIn) {
    _signedIn = signedIn;
    if (auto* look = _signedInLook.Get()) look->SetActive(signedIn);
    if (auto* look = _signedOutLook.Get()) look->SetActive(!signedIn);
}

}  // namespace Game
