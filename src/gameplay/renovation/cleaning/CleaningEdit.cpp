/*
 * Switches the running level into a close-up cleaning view and back. Enter saves the camera pose
 * and the input switches before changing them, and Leave restores what was saved, so the two must
 * run as a pair. Without a current level both return at once and `onExit` is dropped.
 */
#include "gameplay/renovation/cleaning/CleaningEdit.h"

#include "game/camera/RoomCamera.h"
#include "game/input/InputLinks.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "state/GameSettings.h"
#include "platform/scene/GameObject.h"
#include "state/RecycleSettings.h"

namespace Game::CleaningEdit {

const RecycleSettings& Settings() {
    // Code defaults, built once, so the returned reference stays valid when no settings are
    // loaded.
    static const RecycleSettings defaults;
    const auto* settings = GameSettings::NullableInstance();
    return settings ? settings->RecycleSettings() : defaults;
}

void Enter(Platform::Vector3 target, Platform::Vector3 eulerAngles, float zoom, StainOrientation orientation, std::function<void()> onExit) {
    auto* level = Level::Current();
    if (!level) return;
    const auto& settings = Settings();
    if (auto* camera = level->GetRoomCamera()) {
        // Saved before the flight starts, or Leave would return to the close-up.
        camera->SaveCameraTransform();
        camera->TransformCameraWithAnimation(target, eulerAngles, zoom, settings.DirtyWindowCameraAnimationTime, settings.DirtyWindowCameraEasing);
    }
    if (auto* input = level->UserInput()) {
        input->SaveProperties();
        input->EnableCameraDragAndZoom(false);
        input->EnableStuffDrag(false);
        input->ShowSponge = true;
        input->SetSpongeOrientation(orientation);
    }
    if (auto* hud = level->Hud()) hud->ShowExitButton(std::move(onExit));
}

void Leave() {
    auto* level = Level::Current();
    if (!level) return;
    const auto& settings = Settings();
    if (auto* hud = level->Hud()) hud->HideExitButton();
    if (auto* input = level->UserInput()) {
        // The sponge flag is cleared after the restore, so it ends false whatever the saved
        // properties held.
        input->RestoreProperties();
        input->ShowSponge = false;
    }
    if (auto* camera = level->GetRoomCamera())
        camera->RestoreCameraTransformButZoomToFitBounds(settings.DirtyWindowCameraAnimationTime, settings.DirtyWindowCameraEasing);
    if (auto* sponge = ISponge::Current())
        if (auto* object = sponge->Sponge()) object->SetActive(false);
}

}  // namespace Game::CleaningEdit
