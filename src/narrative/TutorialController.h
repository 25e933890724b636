#pragma once
// The tutorial overlay as the game reaches it: the shade with its hole and the five hand hints on
// the overlay's canvas, the game camera world-bound hints follow, and the touch blockers.
#include <functional>
#include <memory>

#include "game/GameFlowLinks.h"
#include "game/input/InputLinks.h"
#include "narrative/tutorials/ITutorialSurface.h"
#include "narrative/tutorials/TutorialHints.h"
#include "narrative/tutorials/TutorialShade.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game {

/// The overlay's parts as the scene holds them.
struct TutorialOverlay {
    Platform::Canvas* Canvas = nullptr;
    /// The rectangle every hint is placed on.
    Platform::RectTransform* Surface = nullptr;
    TutorialShade* Shade = nullptr;
    ClickTutorial* Click = nullptr;
    SlideTutorial* Slide = nullptr;
    RubTutorial* Rub = nullptr;
    TapAndHoldTutorial* TapAndHold = nullptr;
    ZoomTutorial* Zoom = nullptr;
};

/// The link over the overlay of the game scene; before an overlay is attached (or after its
/// scene is gone) every call shows nothing. Main thread.
class TutorialController final : public ITutorialFlow, public ITouchBlockers, public ITutorialSurface {
public:
    /// Takes the overlay's parts and hands each hint this controller as its surface.
    void Attach(const TutorialOverlay& overlay);

    void HideAll() override;
    /// Also forgets the game camera (the game layer's tear-down).
    void HideAllImmediate() override;

    /// The camera the world-bound overlays follow: the running level's room camera or the map's.
    void SetGameCamera(Platform::Camera* camera) override { _gameCamera = camera; }
    Platform::Camera* GameCamera() const override { return _gameCamera.Get(); }

    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool SomeTutorialIsVisible() const override;
    void ShowClickHandAtWorld(const Platform::Vector3& position, const Platform::Vector3& offset, float delay) override;
    void ShowClickHandAtUiObject(Platform::Transform* target, const Platform::Vector3& offset, float delay) override;
    void ShowRubHand(Platform::Transform* target, const Platform::Vector3& offset, float delay) override;
    void ShowShadeOver(Platform::Transform* target, std::function<void()> clicked) override;
    void HideShade() override;
    void ShowShadeAround(Platform::Transform* target, Platform::Vector2 size, float delay) override;

    bool ShadeIsActive() const override;
    bool BlockTouch(Platform::Vector2 screenPos) const override;

    TutorialShade* Shade() const { return _shade.Get(); }
    ClickTutorial* Click() const { return _click.Get(); }
    SlideTutorial* Slide() const { return _slide.Get(); }
    RubTutorial* Rub() const { return _rub.Get(); }
    TapAndHoldTutorial* TapAndHold() const { return _tapAndHold.Get(); }
    ZoomTutorial* Zoom() const { return _zoom.Get(); }
    Platform::Canvas* Canvas() const { return _canvas.Get(); }
    Platform::RectTransform* Surface() const { return _surface.Get(); }

    /// A world point seen by `srcCamera` (its x and y without one), as a local point of
    /// `dstSurface`; zero when the surface is on no canvas.
    static Platform::Vector2 WorldToSurfacePoint(Platform::Vector3 point, const Platform::Camera* srcCamera,
                                                 const Platform::RectTransform& dstSurface);
    /// Through the game camera (the scene's main camera when none is set).
    Platform::Vector2 GameCameraToSurfacePoint(Platform::Vector3 point, const Platform::RectTransform* surface = nullptr) const override;
    /// A point of the HUD's canvas, through its camera.
    Platform::Vector2 UiToSurfacePoint(Platform::Vector3 point, const Platform::RectTransform* surface = nullptr) const override;
    /// The centre of a UI element shifted by `offset` (canvas units), as a surface point.
    Platform::Vector2 UiObjectToSurfacePoint(const Platform::RectTransform& target, Platform::Vector3 offset) const override;

private:
    Platform::ObjectRef<Platform::Camera> _gameCamera;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    Platform::ObjectRef<Platform::RectTransform> _surface;
    Platform::ObjectRef<TutorialShade> _shade;
    Platform::ObjectRef<ClickTutorial> _click;
    Platform::ObjectRef<SlideTutorial> _slide;
    Platform::ObjectRef<RubTutorial> _rub;
    Platform::ObjectRef<TapAndHoldTutorial> _tapAndHold;
    Platform::ObjectRef<ZoomTutorial> _zoom;
};

}  // namespace Game
