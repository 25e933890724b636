/*
 * Routes the game's requests for tutorial hints to the shade and the hand hints of the attached
 * overlay, and turns world and UI points into points of the overlay's surface. Attach fills the
 * references and gives the shade and the hints this controller, through which they can ask for the
 * camera and for surface points. Each call looks its part up again and skips it when the reference
 * is empty, so calls are harmless before Attach. Conversions go through screen pixels and give
 * zero when there is no surface to land on.
 */
#include "narrative/TutorialController.h"

#include <utility>

#include "framework/host/UICamera.h"
#include "narrative/tutorials/GameplayTouchesBlocker.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/scene/GameObject.h"

namespace Game {

// A part left null in the overlay stays empty here, and the calls that need it then do nothing. A
// second Attach replaces every reference, null ones included.
void TutorialController::Attach(const TutorialOverlay& overlay) {
    _canvas = overlay.Canvas;
    _surface = overlay.Surface;
    _shade = overlay.Shade;
    _click = overlay.Click;
    _slide = overlay.Slide;
    _rub = overlay.Rub;
    _tapAndHold = overlay.TapAndHold;
    _zoom = overlay.Zoom;
    if (auto* shade = Shade()) shade->Attach(this);
    // The casts give the five hint classes one element type for the list; a null pointer stays
    // null through the cast, so the check inside the loop still works.
    for (TutorialBase* hint : {static_cast<TutorialBase*>(Click()), static_cast<TutorialBase*>(Slide()), static_cast<TutorialBase*>(Rub()),
                               static_cast<TutorialBase*>(TapAndHold()), static_cast<TutorialBase*>(Zoom())})
        if (hint) hint->Attach(this);
}

void TutorialController::HideAll() {
    if (auto* shade = Shade()) shade->Hide();
    if (auto* click = Click()) click->Hide();
    if (auto* slide = Slide()) slide->Hide();
    if (auto* rub = Rub()) rub->Hide();
    if (auto* hold = TapAndHold()) hold->Hide();
    if (auto* zoom = Zoom()) zoom->Hide();
}

void TutorialController::HideAllImmediate() {
    if (auto* shade = Shade()) shade->HideImmediate();
    if (auto* click = Click()) click->HideImmediate();
    if (auto* slide = Slide()) slide->HideImmediate();
    if (auto* rub = Rub()) rub->HideImmediate();
    if (auto* hold = TapAndHold()) hold->HideImmediate();
    if (auto* zoom = Zoom()) zoom->HideImmediate();
    // Until SetGameCamera is called again, GameCameraToSurfacePoint falls back to the main camera.
    _gameCamera = nullptr;
}

bool TutorialController::Visible() const {
    const auto* surface = Surface();
    return surface && surface->GetGameObject().ActiveSelf();
}

void TutorialController::SetVisible(bool visible) {
    if (auto* surface = Surface()) surface->GetGameObject().SetActive(visible);
}

// The surface is checked first because a part keeps its own active flag while the surface is
// switched off: an active hand on an inactive surface counts as not visible.
bool TutorialController::SomeTutorialIsVisible() const {
    if (!Visible()) return false;
    const auto active = [](const Platform::Component* part) { return part && part->GetGameObject().ActiveSelf(); };
    return active(Shade()) || active(Click()) || active(Slide()) || active(Rub()) || active(TapAndHold()) || active(Zoom());
}

void TutorialController::ShowClickHandAtWorld(const Platform::Vector3& position, const Platform::Vector3& offset, float delay) {
    if (auto* click = Click()) click->ShowBindedToWorldPosition(position, offset, delay);
}

void TutorialController::ShowClickHandAtUiObject(Platform::Transform* target, const Platform::Vector3& offset, float delay) {
    if (auto* click = Click()) click->ShowBindedToUiObject(target, offset, true, delay);
}

void TutorialController::ShowRubHand(Platform::Transform* target, const Platform::Vector3& offset, float delay) {
    if (auto* rub = Rub()) rub->ShowBindedToObject(target, offset, delay);
}

// Without a shade the callback is dropped and never runs, so a caller must not rely on it to go
// on.
void TutorialController::ShowShadeOver(Platform::Transform* target, std::function<void()> clicked) {
    auto* shade = Shade();
    if (!shade) return;
    shade->ShowBindedToRectTransform(target);
    shade->OnHoleTapped(std::move(clicked));
}

void TutorialController::ShowShadeAround(Platform::Transform* target, Platform::Vector2 size, float delay) {
    if (auto* shade = Shade()) shade->ShowBindedToTransform(target, size, delay);
}

void TutorialController::HideShade() {
    if (auto* shade = Shade()) shade->Hide();
}

bool TutorialController::ShadeIsActive() const {
    const auto* shade = Shade();
    return shade && shade->GetGameObject().ActiveInHierarchy();
}

bool TutorialController::BlockTouch(Platform::Vector2 screenPos) const {
    const auto* shade = Shade();
    return (shade && shade->CoversPixel(screenPos)) || GameplayTouchesBlockerSystem::BlockTouch(screenPos);
}

// The pixel is the common ground between the source camera and the surface. When the pixel has no
// local point the result is (0, 0), which a caller cannot tell from a real point there.
Platform::Vector2 TutorialController::WorldToSurfacePoint(Platform::Vector3 point, const Platform::Camera* srcCamera,
                                                          const Platform::RectTransform& dstSurface) {
    return SurfacePoints::PixelToLocal(dstSurface, SurfacePoints::WorldToPixel(srcCamera, point)).value_or(Platform::Vector2{});
}

Platform::Vector2 TutorialController::GameCameraToSurfacePoint(Platform::Vector3 point, const Platform::RectTransform* surface) const {
    const auto* destination = surface ? surface : Surface();
    if (!destination) return {};
    const auto* camera = GameCamera();
    return WorldToSurfacePoint(point, camera ? camera : Platform::Camera::Main(), *destination);
}

// With no UICamera instance the camera passed on is null, and the point's x and y are then used as
// they are.
Platform::Vector2 TutorialController::UiToSurfacePoint(Platform::Vector3 point, const Platform::RectTransform* surface) const {
    const auto* destination = surface ? surface : Surface();
    if (!destination) return {};
    const auto* holder = Wendax::UICamera::Instance();
    return WorldToSurfacePoint(point, holder ? holder->Camera() : nullptr, *destination);
}

// The rectangle's centre is used, not the pivot: a rectangle from x 0 to 100 gives 50 even with
// its pivot at the left edge. The offset is added after the conversion, so a centre at (120, 40)
// with offset (0, -30, 0) gives (120, 10); z is ignored. A failed conversion gives zero without
// the offset.
Platform::Vector2 TutorialController::UiObjectToSurfacePoint(const Platform::RectTransform& target, Platform::Vector3 offset) const {
    const auto* destination = Surface();
    if (!destination) return {};
    const auto centre = SurfacePoints::LocalToPixel(target, target.GetRect().Center());
    if (!centre) return {};
    const auto local = SurfacePoints::PixelToLocal(*destination, *centre);
    return local ? *local + Platform::Vector2{offset.x, offset.y} : Platform::Vector2{};
}

}  // namespace Game
