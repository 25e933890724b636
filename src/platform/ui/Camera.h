#pragma once
// A view into the scene, as the settings a renderer would read.
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/render/GpuResources.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/ui/CameraClearFlags.h"

namespace Platform {

class Camera;
struct CameraView;

/// A component on a camera's object told after each render of that camera, once the picture is
/// drawn: immediate-mode drawing (GL) then goes over the camera's target.
class ICameraRenderListener {
public:
    virtual ~ICameraRenderListener() = default;
    virtual void OnPostRender(Camera& camera) = 0;
};

/// Camera settings and projections; headless nothing is drawn unless a renderer is set. Cameras
/// draw in ascending Depth order, and the CullingMask is a bit set of layers (-1: every layer).
/// Screen points are pixels of what the camera renders into (its target, else the screen).
class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    /// The fill colour when clearing with a solid colour.
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    /// Half the view's height in world units, for orthographic cameras.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical field of view in degrees, for perspective cameras.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// The main camera: the first enabled one on an active object marked main; null when none.
    static Camera* Main();
    /// Command lists run at a point of the camera's frame; they go with the camera.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) { _commandBuffers.emplace_back(event, std::move(buffer)); }
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const {
        std::vector<std::shared_ptr<CommandBuffer>> found;
        for (const auto& [at, buffer] : _commandBuffers)
            if (at == event) found.push_back(buffer);
        return found;
    }
    bool IsMain() const { return _isMain; }
    void SetMain(bool value) { _isMain = value; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    /// Where it renders: a render target, or the screen when null.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }
    /// The size of what it renders into: its target, else the screen.
    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height of that (1 when it has no height).
    float Aspect() const;
    /// Renders once into the target, or the screen when it has none, through the renderer
    /// interface (Graphics; headless: the target cleared to the background colour). PreRender
    /// and PostRender are raised before and after; then, when drawing succeeded, the enabled
    /// ICameraRenderListener components of its object are told, in component order.
    void Render();
    /// The view the renderer is given: the camera's pose and projection.
    CameraView View() const;
    /// Raised with the camera just before each Render draws, and just after (also when drawing
    /// threw). Listeners stay with this camera; a copy starts with none.
    Event<Camera&>& PreRender() { return _preRender; }
    Event<Camera&>& PostRender() { return _postRender; }

    /// Whether any of the world box lies inside the view volume (between the clip planes).
    bool IsVisible(const Bounds& bounds) const;
    /// Whether some enabled camera on an active object has the box in its view volume.
    static bool SeenByAnyCamera(const Bounds& bounds);

    /// World point to screen pixels (x right, y up, from the bottom left) over the whole screen;
    /// z is the distance in front of the camera along its view direction (+z of its transform).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point at screen pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the camera (its near plane for perspective) through the screen point: origin and direction.
    void ScreenPointToRay(Vector3 screen, Vector3& origin, Vector3& direction) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    ~Camera() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void TellRenderListeners();

    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> _commandBuffers;
    std::shared_ptr<RenderTexture> _targetTexture;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    float _depth = 0.0f;
    int _cullingMask = -1;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    bool _isMain = false;
    RecordEvent<Camera&> _preRender;
    RecordEvent<Camera&> _postRender;
};

}  // namespace Platform
