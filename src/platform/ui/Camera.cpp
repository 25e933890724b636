/*
 * Draws a scene view, decides whether boxes fall inside it and converts points between world and
 * screen. Enabled cameras sit in one process-wide list, filled by OnEnable and emptied by
 * OnDisable, which Main and SeenByAnyCamera search. Pixel size comes from the target texture when
 * there is one and from the screen otherwise, and it feeds the aspect ratio used by culling and by
 * the conversions. View space here has its origin at the camera, with z as the depth along its
 * forward direction.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/render/GL.h"
#include "platform/render/Graphics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other source files. The references can outlive their cameras, so readers test Get() before
// use.
std::vector<ObjectRef<Camera>>& EnabledCameras() {
    static std::vector<ObjectRef<Camera>> cameras;
    return cameras;
}

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

// Leaves the list even when the camera is destroyed without having been disabled; a second removal
// finds nothing and does no harm.
Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() { EnabledCameras().emplace_back(this); }

void Camera::OnDisable() {
    // Entries whose camera is already gone are swept out in the same pass.
    std::erase_if(EnabledCameras(), [this](const ObjectRef<Camera>& ref) { return ref.Get() == this || !ref.Get(); });
}

// With several main cameras, the one enabled earliest wins, since OnEnable appends to the list.
Camera* Camera::Main() {
    for (const auto& ref : EnabledCameras())
        if (auto* camera = ref.Get(); camera && camera->IsMain() && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

bool Camera::SeenByAnyCamera(const Bounds& bounds) {
    for (const auto& ref : EnabledCameras())
        if (auto* camera = ref.Get(); camera && camera->IsActiveAndEnabled() && camera->IsVisible(bounds)) return true;
    return false;
}

int Camera::PixelWidth() const { return _targetTexture ? _targetTexture->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return _targetTexture ? _targetTexture->Height() : Screen::Height(); }

float Camera::Aspect() const {
    const int height = PixelHeight();
    // A target of zero height yields 1 instead of a division by zero.
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

void Camera::Render() {
    // Raised before View() is taken, so changes listeners make to the pose or lens still reach
    // this frame.
    _preRender.Raise(*this);
    // What pre-render listeners changed for this camera is put back even when drawing fails.
    try {
        Graphics::Renderer().RenderCamera(View(), _targetTexture.get());
    } catch (...) {
        _postRender.Raise(*this);
        // Rethrowing skips TellRenderListeners, so components draw only over a frame that
        // succeeded.
        throw;
    }
    _postRender.Raise(*this);
    TellRenderListeners();
}

CameraView Camera::View() const {
    const auto& transform = GetTransform();
    CameraView view{_backgroundColor, _cullingMask, this};
    view.position = transform.Position();
    view.rotation = transform.Rotation();
    view.orthographic = _orthographic;
    view.orthographicSize = _orthographicSize;
    view.fieldOfView = _fieldOfView;
    view.nearClipPlane = _nearClipPlane;
    view.farClipPlane = _farClipPlane;
    return view;
}

void Camera::TellRenderListeners() {
    auto listeners = GetGameObject().GetComponents<ICameraRenderListener>();
    if (listeners.empty()) return;
    // A listener may destroy this camera; the reference reports that without touching the freed
    // object.
    const ObjectRef<Camera> self(this);
    // View() is built again here, so this drawing follows the camera as the post-render listeners
    // left it.
    GL::BeginCameraDrawing(View(), _targetTexture.get());
    try {
        for (auto* listener : listeners) {
            auto* component = dynamic_cast<Component*>(listener);
            // Checked right before the call, so a listener disabled by an earlier one in the same
            // pass is skipped.
            if (component && !component->IsActiveAndEnabled()) continue;
            listener->OnPostRender(*this);
            if (!self.Get()) break;  // a listener destroyed the camera
        }
    } catch (...) {
        // Begin and End must stay paired, also when a listener throws.
        GL::EndCameraDrawing();
        throw;
    }
    GL::EndCameraDrawing();
}

// Moves the box's corners into view space and tests them against six planes. A box is rejected
// only when a single plane has all eight corners beyond it, so one that merely straddles planes
// counts as visible.
bool Camera::IsVisible(const Bounds& bounds) const {
    const auto& transform = GetTransform();
    const Quaternion toView = Quaternion::Inverse(transform.Rotation());
    const Vector3 eye = transform.Position();
    const Vector3 lo = bounds.min(), hi = bounds.max();
    Vector3 corners[8];
    // The bits of i choose low or high per axis: i = 5 takes high x, low y and high z.
    for (int i = 0; i < 8; ++i)
        corners[i] = toView * (Vector3{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z} - eye);
    const float aspect = Aspect();
    const float slope = std::tan(_fieldOfView * 0.5f * DegreesToRadians);
    // The box is hidden when all its corners lie outside one side of the view volume.
    const auto outside = [&](auto&& beyond) {
        for (const auto& corner : corners)
            if (!beyond(corner)) return false;
        return true;
    };
    // Half the visible height at a corner's depth: constant when orthographic, growing with z in
    // perspective. With a 90 degree field of view the slope is 1, so at depth 10 it is 10.
    const auto halfHeight = [&](const Vector3& v) { return _orthographic ? _orthographicSize : slope * v.z; };
    if (outside([&](const Vector3& v) { return v.z < _nearClipPlane; })) return false;
    if (outside([&](const Vector3& v) { return v.z > _farClipPlane; })) return false;
    if (outside([&](const Vector3& v) { return v.x > halfHeight(v) * aspect; })) return false;
    if (outside([&](const Vector3& v) { return v.x < -halfHeight(v) * aspect; })) return false;
    if (outside([&](const Vector3& v) { return v.y > halfHeight(v); })) return false;
    if (outside([&](const Vector3& v) { return v.y < -halfHeight(v); })) return false;
    return true;
}

// The result holds pixels in x and y, counted from the lower left, and view depth in z, the form
// ScreenToWorldPoint takes back.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const auto& transform = GetTransform();
    const Vector3 view = Quaternion::Inverse(transform.Rotation()) * (world - transform.Position());
    const float width = static_cast<float>(PixelWidth()), height = static_cast<float>(PixelHeight());
    const float aspect = height > 0.0f ? width / height : 1.0f;
    float halfHeight = _orthographicSize;
    float depthScale = 1.0f;
    if (!_orthographic) {
        halfHeight = std::tan(_fieldOfView * 0.5f * DegreesToRadians);
        depthScale = view.z;
    }
    // Scales the visible range to -1..1. Orthographic with size 5 on a 200 x 100 target, a point 5
    // to the right gives 5 / (5 * 2) = 0.5, which becomes pixel 150.
    const float nx = view.x / (depthScale * halfHeight * aspect);
    const float ny = view.y / (depthScale * halfHeight);
    return {(nx + 1.0f) * 0.5f * width, (ny + 1.0f) * 0.5f * height, view.z};
}

// Reverses WorldToScreenPoint, with screen.z as the distance along the view direction. In
// perspective that depth also sets how far x and y spread.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const auto& transform = GetTransform();
    const float width = static_cast<float>(PixelWidth()), height = static_cast<float>(PixelHeight());
    const float aspect = height > 0.0f ? width / height : 1.0f;
    // An axis without pixels maps to the centre of the view.
    const float nx = width > 0.0f ? screen.x / width * 2.0f - 1.0f : 0.0f;
    const float ny = height > 0.0f ? screen.y / height * 2.0f - 1.0f : 0.0f;
    const float halfHeight = _orthographic ? _orthographicSize : std::tan(_fieldOfView * 0.5f * DegreesToRadians) * screen.z;
    const Vector3 view{nx * halfHeight * aspect, ny * halfHeight, screen.z};
    return transform.Position() + transform.Rotation() * view;
}

void Camera::ScreenPointToRay(Vector3 screen, Vector3& origin, Vector3& direction) const {
    if (_orthographic) {
        origin = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
        // Orthographic rays are parallel, so only the origin depends on the pixel.
        direction = GetTransform().Forward();
        return;
    }
    origin = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
    // A second point on the same pixel, one unit deeper, gives the perspective direction; the
    // extra depth keeps the difference from being zero.
    const Vector3 far = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane + 1.0f});
    direction = (far - origin).Normalized();
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 origin, direction;
    ScreenPointToRay(screen, origin, direction);
    return {origin, direction};
}

}  // namespace Platform
