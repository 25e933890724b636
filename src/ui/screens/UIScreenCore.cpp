/*
 * Implements the type-independent half of a screen: its canvas and group, its entry into and exit
 * from the shared layout, and its opening feedback. Enabling resolves the canvas, points it at the
 * UI camera and then registers the screen, upon which the layout calls back into the order and
 * plane distance setters. Disabling undoes the registration only if it took place.
 */
#include "ui/screens/UIScreenCore.h"

#include "framework/EngineClassesExtensions.h"
#include "framework/host/UICamera.h"
#include "framework/records/AudioLibrary.h"
#include "platform/core/Console.h"
#include "platform/scene/SceneErrors.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/SoundTovikger.h"
#include "services/haptics/HapticService.h"
#include "ui/screens/UIScreenLayout.h"

namespace Wendax {

// The unload setting is a copy, so changing the layout's value later affects only screens
// constructed afterwards.
UIScreenCore::UIScreenCore()
    : _openedHaptic(HapticFeedbackType::RigidImpact),
      _unloadUnusedAssetsAfterClose(UIScreenLayout::UnloadUnusedAssetsAfterClose()) {}

int UIScreenCore::Order() const {
    auto* canvas = _canvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

void UIScreenCore::SetOrder(int order) {
    // The layout assigns an order to every screen it adds, and this is where a locked screen keeps
    // its own. That order still counts when the layout looks for the highest one.
    if (_lockSortingOrder) return;
    if (auto* canvas = _canvas.Get()) canvas->SetSortingOrder(order);
}

float UIScreenCore::PlaneDistance() const {
    auto* canvas = _canvas.Get();
    return canvas ? canvas->PlaneDistance() : 0.0f;
}

void UIScreenCore::SetPlaneDistance(float distance) {
    if (_lockPlaneDistance) return;
    if (auto* canvas = _canvas.Get()) canvas->SetPlaneDistance(distance);
}

void UIScreenCore::SetInteractable(bool value) {
    // Stored before the group is looked up, so Interactable() reports the requested value even
    // when there is no group to apply it to.
    _interactable = value;
    if (auto* group = _rootCanvasGroup.Get())
        group->SetInteractable(value);
    else
        Platform::Console::LogWarning(Name() + " doesn't have root CanvasGroup! Please, fix!");
}

void UIScreenCore::OnBackButtonPressed(IBackButtonPressedEventArgs& /*args*/) {}

void UIScreenCore::ForceRebuildLayoutImmediate() {
    // The canvas is otherwise taken in OnEnable, so this lookup serves calls made before the
    // screen was enabled.
    if (!_canvas) _canvas = GetComponent<Platform::Canvas>();
    auto* canvas = _canvas.Get();
    if (!canvas) {
        Platform::Console::LogError("Failed to find canvas of screen '" + ScreenType().Name() + "' in scene '" +
                                    GetGameObject().GetScene().Name() + "'.");
        return;
    }
    if (auto* rect = canvas->GetComponent<Platform::RectTransform>())
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIScreenCore::Awake() {
    Tovik::EngineClassesExtensions::GetRequiredComponent<Platform::Canvas>(GetGameObject());
    Tovik::EngineClassesExtensions::GetRequiredComponent<Platform::GraphicRaycaster>(GetGameObject());
}

void UIScreenCore::OnEnable() {
    if (!_canvas) _canvas = GetComponent<Platform::Canvas>();
    if (!_rootCanvasGroup) _rootCanvasGroup = GetComponent<Platform::CanvasGroup>();
    // Checked before AddScreen, so a throw here leaves _inLayout false and a later OnDisable has
    // nothing to remove.
    auto* uiCamera = UICamera::Instance();
    if (!uiCamera)
        throw Platform::MissingReferenceException(
            "Screen '" + ScreenType().FullName() +
            "' needs a UICamera in the loaded scenes; it stays out of the layout.");
    if (auto* canvas = _canvas.Get()) {
        canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera->Camera());
    }
    // An excluded screen leaves only here, after its canvas has been given the UI camera, so it is
    // still drawn like the others.
    if (_excludeFromLayout) return;
    UIScreenLayout::AddScreen(*this);
    _inLayout = true;
}

void UIScreenCore::OnDisable() {
    // The flag, not _excludeFromLayout, decides: a screen excluded after it was enabled is still
    // taken out. Clearing it in the same step makes a repeated disable do nothing.
    if (!std::exchange(_inLayout, false)) return;
    UIScreenLayout::RemoveScreen(*this);
}

void UIScreenCore::PlayOpenedFeedback() {
    // A missing sound service or a muted screen skips only the sound; the haptic below plays
    // regardless.
    if (auto* sound = Tovik::Audio::SoundTovikger::Instance(); sound && !_muteOpenSfx) {
        const ClipPtr& clip = _openedSfx ? _openedSfx : AudioLibrary::Instance().DefaultScreenOpening();
        if (clip) sound->PlaySfx(clip, Tovik::Audio::DuckType::MusicOnly);
    }
    HapticService::Instance().DoFeedback(_openedHaptic);
}

}  // namespace Wendax
