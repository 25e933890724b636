/*
 * Fits one camera to the screen in two independent ways, by field of view for perspective and by
 * size for orthographic projection. Awake applies both once; after a change of screen or settings,
 * ApplyFov and ApplySize have to be called again. Each looks the camera up afresh and does nothing
 * without one.
 */
#include "ui/kit/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Console.h"
#include "platform/device/Screen.h"

namespace Wendax::UI {

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;

}  // namespace

GameCamera::GameCamera(const GameCamera& other)
    : Singleton(other), _referenceWidth(other._referenceWidth), _referenceHeight(other._referenceHeight),
      _horizontalFov(other._horizontalFov), _orthographicSize(other._orthographicSize), _camera(other._camera) {}

Platform::Camera* GameCamera::Camera() const {
    if (auto* camera = _camera.Get()) return camera;
    return GetComponent<Platform::Camera>();
}

void GameCamera::Awake() {
    if (!Camera()) {
        Platform::Console::LogError("GameCamera on '" + Name() + "' has no camera to fit.");
        return;
    }
    ApplyFov();
    ApplySize();
}

float GameCamera::CalculateVerticalFov(float horizontalFov, float aspect) {
    // The tangents of the half angles, not the angles, scale with the aspect: for 35.9834 degrees
    // at 0.5625, 0.3248 / 0.5625 = 0.5774, the tangent of 30, giving 60 degrees.
    return static_cast<float>(2.0 * std::atan(std::tan(horizontalFov * 0.5 * DegreesToRadians) / aspect) / DegreesToRadians);
}

float GameCamera::CalculateHorizontalFov(float verticalFov, float aspect) {
    return static_cast<float>(2.0 * std::atan(std::tan(verticalFov * 0.5 * DegreesToRadians) * aspect) / DegreesToRadians);
}

void GameCamera::ApplyFov() {
    auto* camera = Camera();
    if (!camera) return;
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    const float screenAspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // A zero screen height gives aspect 1 above, which exceeds the default reference of 0.5625 and
    // so ends here too.
    if (screenAspect > ReferenceScreenAspect()) return;
    camera->SetFieldOfView(CalculateVerticalFov(_horizontalFov, camera->Aspect()));
    _fovChanged.Raise(camera->FieldOfView());
}

float GameCamera::CalculateOrthographicSize(float baseSize) const {
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    // A screen of no width keeps the base size rather than dividing by zero.
    if (width <= 0) return baseSize;
    // With base 960, a 1536 x 2048 screen gives 0.5625 * 960 * 2048 / 1536 = 720, whose visible
    // width is 2 * 720 * 0.75 = 1080. A 1080 x 2400 screen gives 1200, so the base 960 stays.
    return std::min(baseSize, ReferenceScreenAspect() * baseSize * static_cast<float>(height) / static_cast<float>(width));
}

void GameCamera::ApplySize() {
    auto* camera = Camera();
    if (!camera) return;
    const float size = CalculateOrthographicSize(_orthographicSize);
    camera->SetOrthographicSize(size);
    _orthographicSizeChanged.Raise(size);
}

void GameCamera::RecalculateHorizontalFov() {
    if (const auto* camera = Camera()) _horizontalFov = CalculateHorizontalFov(camera->FieldOfView(), camera->Aspect());
}

Platform::Camera* SpriteGameCameraFollower::GetCamera() const {
    // A camera already marked for destruction is passed over, so the follower falls back to the
    // base class's choice.
    if (auto* game = GameCamera::Instance())
        if (auto* camera = game->Camera(); camera && !camera->IsDestroyPending()) return camera;
    return SpriteCameraFollower::GetCamera();
}

}  // namespace Wendax::UI
