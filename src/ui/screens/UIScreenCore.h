#pragma once
// What every screen shares whatever its input and result types: its authored settings, its
// canvas, its place in the layout and the feedback of a loaded screen. See UIScreen.h.
#include <any>
#include <memory>

#include "framework/IBackButtonHandler.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "services/haptics/HapticFeedbackType.h"
#include "ui/screens/IUIScreen.h"

namespace Wendax {

template <class TScreen = void, class TParameters = std::any, class TResult = std::any>
class UIScreen;

/// The empty common base of every screen (UIScreen<>): what a search for "any screen" finds.
template <>
class UIScreen<void, std::any, std::any> : public Platform::Component {
protected:
    UIScreen() = default;
};

/// The part of UIScreen<TScreen, TParameters, TResult> that does not depend on its types.
/// Settings are authored with the scene: build the screen's object inactive, set them, then
/// activate it. Main thread only.
class UIScreenCore : public UIScreen<>, public IUIScreen, public IBackButtonHandler {
public:
    using ClipPtr = std::shared_ptr<Platform::AudioClip>;

    // Authored settings.
    /// Never enters the layout: keeps its own order and plane distance, gets no back-button
    /// presses, and the layout's searches do not see it.
    bool ExcludeFromLayout() const { return _excludeFromLayout; }
    void SetExcludeFromLayout(bool value) { _excludeFromLayout = value; }
    /// Unset: the canvas of the screen's own object, taken when it is enabled.
    Platform::Canvas* GetCanvas() const { return _canvas.Get(); }
    void SetCanvas(Platform::Canvas* canvas) { _canvas = canvas; }
    /// The group Interactable drives; unset: the group of the screen's own object.
    Platform::CanvasGroup* RootCanvasGroup() const { return _rootCanvasGroup.Get(); }
    void SetRootCanvasGroup(Platform::CanvasGroup* group) { _rootCanvasGroup = group; }
    /// Played once loaded; unset: the framework's default screen-opening sound.
    const ClipPtr& OpenedSfx() const { return _openedSfx; }
    void SetOpenedSfx(ClipPtr clip) { _openedSfx = std::move(clip); }
    bool MuteOpenSfx() const { return _muteOpenSfx; }
    void SetMuteOpenSfx(bool value) { _muteOpenSfx = value; }
    HapticFeedbackType OpenedHaptic() const { return _openedHaptic; }
    void SetOpenedHaptic(HapticFeedbackType type) { _openedHaptic = type; }
    bool LockSortingOrder() const { return _lockSortingOrder; }
    void SetLockSortingOrder(bool value) { _lockSortingOrder = value; }
    bool LockPlaneDistance() const { return _lockPlaneDistance; }
    void SetLockPlaneDistance(bool value) { _lockPlaneDistance = value; }

    /// The canvas's sorting order; a write is ignored while the order is locked.
    int Order() const final;
    void SetOrder(int order) final;
    /// The canvas's plane distance; a write is ignored while the distance is locked.
    float PlaneDistance() const final;
    void SetPlaneDistance(float distance) final;
    /// The last value given; writing also sets the root canvas group's interactable flag, or
    /// warns "<object name> doesn't have root CanvasGroup! Please, fix!" when there is none.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    [[deprecated("Use SetInteractable.")]] void SetInputActive(bool value) { SetInteractable(value); }
    /// After the unload, ask the engine to unload unused assets (copied from the layout at
    /// construction).
    bool UnloadUnusedAssetsAfterClose() const { return _unloadUnusedAssetsAfterClose; }
    void SetUnloadUnusedAssetsAfterClose(bool value) { _unloadUnusedAssetsAfterClose = value; }

    /// A back-button press. The base leaves the result at None, which the controller takes as
    /// Hold: a screen that does not override it swallows this press and every later one while
    /// it stays registered.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;
    /// Lays out the screen's canvas now; without a canvas logs "Failed to find canvas of screen
    /// '<class>' in scene '<scene>'." and rebuilds nothing.
    void ForceRebuildLayoutImmediate();

protected:
    UIScreenCore();
    /// Adds the canvas and graphic raycaster every screen needs when the object lacks them.
    /// Overrides call the base.
    void Awake() override;
    /// Takes the canvas and group when unset, draws the canvas with the UI camera and enters the
    /// layout. Without a UICamera in the loaded scenes it raises MissingReferenceException before
    /// the screen is registered anywhere. Overrides call the base.
    void OnEnable() override;
    /// Leaves the layout (and the back-button controller). Overrides call the base.
    void OnDisable() override;
    /// The loaded screen's sound (unless muted, and only with a sound manager) and haptic.
    void PlayOpenedFeedback();
    /// The concrete screen class, for messages.
    virtual const Platform::Type& ScreenType() const = 0;

private:
    bool _excludeFromLayout = false;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    Platform::ObjectRef<Platform::CanvasGroup> _rootCanvasGroup;
    ClipPtr _openedSfx;
    bool _muteOpenSfx = false;
    HapticFeedbackType _openedHaptic;
    bool _lockSortingOrder = false;
    bool _lockPlaneDistance = false;
    bool _interactable = false;
    bool _unloadUnusedAssetsAfterClose;
    /// The layout holds this screen (so the disable hook takes out exactly what went in).
    bool _inLayout = false;
};

}  // namespace Wendax
