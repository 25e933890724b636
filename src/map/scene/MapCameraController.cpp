/*
 * Keeps the camera's place as `_targetPosition` in the rig's local XY plane; drags, pinches,
 * glides and instant looks change it and then place the camera, while an animated look moves the
 * camera first and stores the position on arrival. Clamping relies on the half extents that
 * SetOrthographicSize records, so size changes go through that method. A gesture's start call
 * stores the positions that the following update calls measure from. World points enter through
 * ToRigPlane, whose cached plane has to be refreshed whenever the rig moves. UpdateLimits, the
 * authoring step, rebuilds the limits and moves the rig.
 */
#include "map/scene/MapCameraController.h"

#include <algorithm>
#include <array>
#include <limits>

#include "economy/Utils.h"
#include "map/scene/MapCameraSpring.h"
#include "map/scene/MapObjects.h"
#include "platform/core/Console.h"
#include "platform/math/Ray.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"

namespace Game {

using Platform::Vector2;
using Platform::Vector3;

namespace {

using namespace MapCameraSpring;

float UnscaledNow() { return static_cast<float>(Platform::FrameLoop::Instance().UnscaledTime()); }

}  // namespace

void MapCameraController::Awake() {
    UpdateCameraPlane();
    SetOrthographicSize(_defaultOrthoSize);
}

// The tween's completion handler holds a raw `this`; killing by id keeps it from running on a
// destroyed controller.
void MapCameraController::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

void MapCameraController::UpdateCameraPlane() {
    const auto& rig = GetGameObject().GetTransform();
    Vector3 normal = rig.Forward();
    // A direction too short to normalise gives a zero normal, with which ToRigPlane projects
    // nothing and only converts to local space.
    normal = normal.Magnitude() <= MinDirection ? Vector3::zero : normal.Normalized();
    _cameraPlane.normal = normal;
    _cameraPlane.distance = -Vector3::Dot(normal, rig.Position());
}

float MapCameraController::WorldUnitsPerPixel() const { return Utils::ScreenToWorldScale(_camera.Get()); }

void MapCameraController::PlaceCamera() {
    if (auto* camera = _camera.Get()) camera->GetGameObject().GetTransform().SetLocalPosition(Vector3(_targetPosition.x, _targetPosition.y, 0));
}

void MapCameraController::SetOrthographicSize(float size) {
    if (auto* camera = _camera.Get()) {
        camera->SetOrthographicSize(size);
        // Read back from the camera rather than taken from `size`, so the extents match what it
        // holds. Size 10 with an aspect of 0.5 reaches 10 up and 5 sideways from the centre.
        _cameraHalfHeight = camera->OrthographicSize();
        _cameraHalfWidth = _cameraHalfHeight * camera->Aspect();
    }
    // Must follow the new extents: zooming out near an edge shrinks the allowed area and pulls the
    // target inward.
    _targetPosition = GetClampedPosition(_targetPosition);
    PlaceCamera();
}

Vector2 MapCameraController::GetClampedPosition(Vector2 pos) const {
    const auto& limits = _cameraLimits;
    // Limits from -20 to 20 with a half width of 8 let x run from -12 to 12. When the view is
    // wider than the limits, the lower bound exceeds the upper one, which std::clamp does not
    // allow; here the order of the tests decides the result.
    const auto bound = [](float value, float lower, float upper) {
        if (value < lower) return lower;
        if (value > upper) return upper;
        return value;
    };
    return {bound(pos.x, limits.x + _cameraHalfWidth, limits.x + limits.width - _cameraHalfWidth),
            bound(pos.y, limits.y + _cameraHalfHeight, limits.y + limits.height - _cameraHalfHeight)};
}

void MapCameraController::DragCameraStart(Vector3 screenPos) {
    _lastTouchPos = screenPos;
    _lastTouchTime = UnscaledNow();
    _lastCameraPosition = _targetPosition;
}

void MapCameraController::DragCamera(Vector3 screenPos) {
    const float scale = WorldUnitsPerPixel();
    // Last minus current, so the camera moves against the finger and the map follows it. A finger
    // moving 50 pixels left at 0.02 units per pixel shifts the camera 1 unit right; within 0.02
    // seconds that is 50 units per second.
    const Vector2 delta((_lastTouchPos.x - screenPos.x) * scale, (_lastTouchPos.y - screenPos.y) * scale);
    const float now = UnscaledNow();
    const float elapsed = now - _lastTouchTime;
    // Two moves in one instant measure no speed (and must not make an infinite one).
    _scrollOffsetSpeed = delta.Magnitude() > MinDragMove && elapsed > 0 ? delta / elapsed : Vector2::zero;
    _targetPosition = GetClampedPosition(_lastCameraPosition + delta);
    PlaceCamera();
    _lastTouchPos = screenPos;
    _lastTouchTime = now;
    // The next move starts from the clamped position, so dragging past a limit is not saved up.
    _lastCameraPosition = _targetPosition;
}

void MapCameraController::ZoomCameraStart(Vector2 fingerA, Vector2 fingerB) {
    auto* camera = _camera.Get();
    if (!camera) return;
    _startZoomOrthoSize = camera->OrthographicSize();
    _startZoomCameraPosition = _lastCameraPosition = _targetPosition;
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
    _startZoomFingersDistance = Vector2::Distance(fingerA, fingerB);
}

void MapCameraController::ZoomCameraUpdate(Vector2 fingerA, Vector2 fingerB) {
    if (!_camera.Get()) return;
    const float distance = Vector2::Distance(fingerA, fingerB);
    // Fingers on one point give no size (it would be infinite or NaN): the size stays.
    if (distance > 0) {
        // Spreading the fingers from 200 to 250 pixels turns a start size of 10 into 8. The range
        // overshoots the allowed sizes by 10 percent at both ends, 5.4 to 16.5 with the defaults;
        // UpdateWhileNoUserInput springs the excess back.
        const float size = std::clamp(_startZoomFingersDistance / distance * _startZoomOrthoSize, 0.9f * _minOrthoSize, 1.1f * _maxOrthoSize);
        SetOrthographicSize(size);
    }
    const Vector2 moveA = fingerA - _lastFingerAPos;
    const Vector2 moveB = fingerB - _lastFingerBPos;
    // Fingers moving against each other only zoom. Otherwise the pan takes their mean direction
    // and the shorter move: 4 and 2 pixels to the right pan by 2, and one resting finger gives 0.
    if (Vector2::Dot(moveA, moveB) >= 0) {
        const Vector2 sum = (moveA + moveB) / 2.0f;
        const Vector2 direction = sum.Magnitude() <= MinDirection ? Vector2::zero : sum.Normalized();
        const float move = std::min(moveA.Magnitude(), moveB.Magnitude());
        _targetPosition = GetClampedPosition(_lastCameraPosition - direction * move * WorldUnitsPerPixel());
        PlaceCamera();
        _lastCameraPosition = _targetPosition;
    }
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
}

void MapCameraController::UpdateWhileNoUserInput(float dt) {
    if (auto* camera = _camera.Get()) {
        const float size = camera->OrthographicSize();
        // From 5.4 towards 6 the first step gives 5.55. A step that lands within 0.1 of the bound
        // snaps onto it, which ends the spring.
        if (size < _minOrthoSize) SetOrthographicSize(SpringTowards(size, _minOrthoSize));
        else if (size > _maxOrthoSize) SetOrthographicSize(SpringTowards(size, _maxOrthoSize));
    }
    // The threshold is a squared speed, about 0.32 units per second. The decay applies per call,
    // not per second: a fling at 10 units per second glides for 33 calls.
    if (_scrollOffsetSpeed.SqrMagnitude() > MinGlideSqrSpeed) {
        _targetPosition = GetClampedPosition(_targetPosition + _scrollOffsetSpeed * dt);
        PlaceCamera();
        _scrollOffsetSpeed = _scrollOffsetSpeed * GlideDecay;
    }
}

Vector3 MapCameraController::ToRigPlane(Vector3 worldPos) const {
    const Vector3 onPlane = worldPos - _cameraPlane.normal * _cameraPlane.GetDistanceToPoint(worldPos);
    return GetGameObject().GetTransform().InverseTransformPoint(onPlane);
}

void MapCameraController::LookAt(Vector3 worldPos, bool clampOffset) {
    const Vector3 local = ToRigPlane(worldPos);
    _targetPosition = Vector2(local.x, local.y);
    if (clampOffset) _targetPosition = GetClampedPosition(_targetPosition);
    PlaceCamera();
}

void MapCameraController::LookAtCenter() { PlaceCamera(); }

void MapCameraController::LookAtWithAnimation(Vector3 worldPos, float duration, float delay, bool clampOffset,
                                              std::function<void()> callback) {
    auto* camera = _camera.Get();
    if (!camera) {
        // Whoever waits for the camera (an action, disabled input) must not wait for ever.
        Platform::Console::LogWarning("MapCameraController: no camera to move; going on at once.");
        if (callback) callback();
        return;
    }
    // Both tweens would write the same camera position, so an earlier look has to end before this
    // one starts.
    Platform::Tweening::Tweens::Kill(this);
    Vector3 target = ToRigPlane(worldPos);
    if (clampOffset) {
        const Vector2 clamped = GetClampedPosition(Vector2(target.x, target.y));
        target = Vector3(clamped.x, clamped.y, 0);
    }
    // The tween may outlive the camera, so its accessors hold an object reference and test it on
    // each use.
    const Platform::ObjectRef<Platform::GameObject> cameraObject(&camera->GetGameObject());
    auto tween = Platform::Tweening::Tweens::To<Vector3>(
        [cameraObject] { return cameraObject ? cameraObject->GetTransform().LocalPosition() : Vector3::zero; },
        [cameraObject](Vector3 value) {
            if (cameraObject) cameraObject->GetTransform().SetLocalPosition(value);
        },
        target, duration);
    tween.SetEase(Platform::Tweening::Ease::OutQuad).SetDelay(delay).SetUpdate(true).SetId(this);
    // The tween moves only the camera object, so `_targetPosition` keeps its old value until
    // arrival. It is stored before the callback, which can then read the new position.
    tween.OnComplete([this, target, callback = std::move(callback)] {
        _targetPosition = Vector2(target.x, target.y);
        if (callback) callback();
    });
}

void MapCameraController::UpdateLimits() {
    UpdateCameraPlane();
    auto& rig = GetGameObject().GetTransform();
    constexpr float Largest = std::numeric_limits<float>::max();
    // Inverted extremes: the first corner replaces all four, and if none comes `xMin > xMax` stays
    // true.
    float xMin = Largest, yMin = Largest, xMax = -Largest, yMax = -Largest;
    if (auto* city = _cityRoot.Get())
        for (auto* child : city->Children()) {
            auto* object = child->ActiveInHierarchy() ? child->GetComponent<MapObject>() : nullptr;
            if (!object) continue;
            object->RecalculateBounds();
            // The box is extended or cut to the ground level, whatever the object's own lowest
            // point.
            const Vector3 lo(object->Bounds().min().x, _groundLevel, object->Bounds().min().z);
            const Vector3 hi = object->Bounds().max();
            for (int corner = 0; corner < 8; ++corner) {
                // Bits 0, 1 and 2 of `corner` pick the high x, y and z; corner 5 is high x, low y,
                // high z. All eight are needed because the rig may be tilted against the world
                // axes.
                const Vector3 point(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
                const Vector3 local = ToRigPlane(point);
                xMin = std::min(xMin, local.x);
                yMin = std::min(yMin, local.y);
                xMax = std::max(xMax, local.x);
                yMax = std::max(yMax, local.y);
            }
        }
    if (xMin > xMax) return;  // no map object: the stored limits stay
    const float width = xMax - xMin, height = yMax - yMin;
    const Vector3 centre = rig.TransformPoint(Vector3((xMin + xMax) / 2, (yMin + yMax) / 2, 0));
    const Vector3 forward = rig.Forward();
    // Starts far behind the centre so that the ground lies ahead of the ray. The rig then backs
    // off from the hit point along its view; looking straight down with the default distance, it
    // ends 15 units above the ground.
    const Platform::Ray ray{centre - forward * 1000.0f, forward};
    const Platform::Plane ground(Vector3::up, Vector3(0, _groundLevel, 0));
    if (float enter = 0; ground.Raycast(ray, enter) && enter > 0) {
        rig.SetPosition(ray.origin + ray.direction * enter - forward * _distanceFromCenter);
        UpdateCameraPlane();
    }
    // The rig now sits over the centre, so the limits are symmetric around its origin: a local
    // range of 4 to 24 becomes -10 to 10.
    xMin = -width / 2;
    xMax = width / 2;
    yMin = -height / 2;
    yMax = height / 2;
    if (_cameraLimitHorizontalOffsets != Vector2::zero || _cameraLimitVerticalOffsets != Vector2::zero) {
        // Offsets are added as signed values, x to the minimum and y to the maximum: (-2, 3) turns
        // -10 to 10 into -12 to 13.
        xMin += _cameraLimitHorizontalOffsets.x;
        xMax += _cameraLimitHorizontalOffsets.y;
        yMin += _cameraLimitVerticalOffsets.x;
        yMax += _cameraLimitVerticalOffsets.y;
    }
    _cameraLimits = Platform::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace Game
