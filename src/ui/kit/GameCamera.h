#pragma once
// The game's 3D camera: the scene's single GameCamera, fitting the camera on its object to the
// screen, and the sprite follower that faces it.
#include <memory>

#include "framework/Singleton.h"
#include "framework/host/SpriteCameraFollower.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Wendax::UI {

/// Found in the loaded scenes through Instance (null when the scene has none). When created it
/// fits its camera to the screen against a reference of 1080 x 1920: a screen narrower than the
/// reference keeps `_horizontalFov` (the vertical field of view grows), a wider one keeps the
/// reference width in the orthographic size. Main thread.
class GameCamera : public Wendax::Singleton<GameCamera> {
public:
    GameCamera() = default;
    GameCamera(const GameCamera& other);

    /// Raised with the new vertical field of view in degrees.
    Platform::Event<float>& FovChanged() { return _fovChanged; }
    /// Raised with the new orthographic size.
    Platform::Event<float>& OrthographicSizeChanged() { return _orthographicSizeChanged; }

    /// The camera it fits: the one set, else the one on its object; null when it has none.
    Platform::Camera* Camera() const;
    void SetCamera(Platform::Camera* camera) { _camera = camera; }

    /// Both give the reference width over its height.
    float ReferenceScreenSize() const { return ReferenceScreenAspect(); }
    float ReferenceScreenAspect() const { return _referenceWidth / _referenceHeight; }

    /// On a screen no wider than the reference (width over height) the camera's vertical field of
    /// view becomes the one that keeps `_horizontalFov` at the camera's aspect, and FovChanged is
    /// raised with it; on a wider one nothing changes.
    void ApplyFov();
    /// The camera takes CalculateOrthographicSize(_orthographicSize); OrthographicSizeChanged.
    void ApplySize();
    /// min(base, reference aspect x base x screen height / screen width): the reference's visible
    /// width on wider screens, `base` on narrower ones.
    float CalculateOrthographicSize(float baseSize) const;
    /// `_horizontalFov` becomes the horizontal angle of the camera's current vertical one.
    void RecalculateHorizontalFov();

    /// Degrees; aspect = width / height.
    static float CalculateVerticalFov(float horizontalFov, float aspect);
    static float CalculateHorizontalFov(float verticalFov, float aspect);

    float _referenceWidth = 1080.0f;
    float _referenceHeight = 1920.0f;
    /// The horizontal angle of a 60 degree vertical field of view at 1080 x 1920.
    float _horizontalFov = 35.9834f;
    float _orthographicSize = 960.0f;

protected:
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameCamera>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_camera); }

private:
    Platform::RecordEvent<float> _fovChanged;
    Platform::RecordEvent<float> _orthographicSizeChanged;
    Platform::ObjectRef<Platform::Camera> _camera;
};

/// Faces the game camera when the scene has one, else the camera the base class faces.
class SpriteGameCameraFollower : public Wendax::SpriteCameraFollower {
public:
    Platform::Camera* GetCamera() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteGameCameraFollower>(*this); }
};

}  // namespace Wendax::UI
