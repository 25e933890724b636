#pragma once
// Small scene components that animate or decorate objects: a state listener that sends one
// notification per visit, a spiral flight about a target, a drifting UI element, a shine sweep,
// a turn on demand and a flat quad mesh of a UI rectangle's size. Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
class Mesh;
}  // namespace Platform

namespace Wendax::UI {

/// Sends one notification per visit of its state: on entering, on leaving (not from inside a
/// sub-state machine), or after a delay (a negative one counts back from the state's end).
class AnimationStateEventSender : public Platform::StateMachineBehaviour {
public:
    enum class Mode : std::int32_t { OnEnter = 0, OnExit = 1, AfterDelay = 2 };

    /// Sends even when this visit has sent already.
    void ForceSend();
    /// Sends unless this visit has sent already.
    void SendInternal();
    void SendOnExit();

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;
    void OnStateMachineEnter(Platform::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Platform::Animator& animator, int stateMachinePathHash) override;

    Mode _mode = Mode::OnEnter;
    float _delay = 0;
    float _time = 0;
    bool _done = false;
    bool _isSubState = false;
    bool _isEnterTriggered = false;
    bool _isExitTriggered = false;

protected:
    virtual void Send() = 0;

private:
    void DoSend();
};

/// Flies about its target on a spiral whose radius and height follow their curves.
class SpiralFollower : public Platform::Component {
public:
    static constexpr float Pi2 = 6.2831855f;

    SpiralFollower() = default;
    SpiralFollower(const SpiralFollower&) = default;

    Platform::ObjectRef<Platform::GameObject> _target;
    float _timeScale = 1;
    float _radius = 1;
    float _circlingSpeed = 1;
    float _radiusCurvingSpeed = 1;
    Platform::AnimationCurve _radiusCurve = Platform::AnimationCurve::EaseInOut(0, 1, 1, 1);
    Platform::Vector2 _height{0, 1};
    float _heightSpeed = 1;
    Platform::AnimationCurve _heightCurve = Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _followingEase = 0.01f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpiralFollower>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_target); }
    void Start() override;
    void Update() override;

private:
    Platform::Vector3 _position;
    float _currentRad = 0, _currentRadius = 0, _currentHeight = 0;
    float _direction = 1;
};

/// Drifts its UI element about its place: x and y each ease towards a random point of a circle,
/// the y loop starting a little later.
class UiFloater : public Platform::Component {
public:
    static constexpr float Pi2 = 6.2831855f;

    UiFloater() = default;
    UiFloater(const UiFloater& other) : Component(other), _radius(other._radius), _time(other._time) {}

    float _radius = 7;
    float _time = 2;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiFloater>(*this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoopX();
    void LoopY();

    Platform::Vector2 _point;
    Platform::RoutineHandle _delayedStart;
};

/// Slides its element along local x from `_from` to `_to` (a shine sweep).
class Sparkable : public Platform::Component {
public:
    Sparkable() = default;
    Sparkable(const Sparkable&) = default;

    /// Calls back when the slide completes.
    void Sparkle(std::function<void()> callback = {});
    void SaveFromPosition();
    void SaveToPosition();
    /// Back to `_from`, then a slide without a callback.
    void SimulatePlay();

    float _from = 0;
    float _to = 0;
    float _duration = 1;
    Platform::Tweening::Ease _ease = Platform::Tweening::Ease::InOutCubic;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Sparkable>(*this); }
    void Awake() override { SetLocalX(_from); }
    void OnDestroy() override;

private:
    void SetLocalX(float x);
};

/// Turns a target (its own transform unless set) about an axis of its own space on demand, and
/// puts back the rotation taken as default.
class Rotator3D : public Platform::Component {
public:
    Rotator3D() = default;
    Rotator3D(const Rotator3D& other) : Component(other), _axes(other._axes), _angularSpeed(other._angularSpeed) {}

    void SetTarget(Platform::Transform& target);
    void SetAsDefault();
    void ResetToDefault();
    /// Nothing while a rotation runs.
    void StartRotation();
    void StopRotation(bool resetToDefault);
    bool IsRotating() const { return static_cast<bool>(_rotation); }

    Platform::Vector3 _axes{0, 1, 0};
    float _angularSpeed = 45;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rotator3D>(*this); }
    void Awake() override;
    /// Disabling ends the routine; the rotation is then no longer running.
    void OnDisable() override { _rotation = {}; }

private:
    Platform::Transform* _target = nullptr;
    bool _isRotationSet = false;
    Platform::Quaternion _defaultRotation;
    Platform::RoutineHandle _rotation;
};

/// A flat quad mesh of its UI rectangle's size about the object's origin, white, texture
/// coordinates 0 to 1, shown by its mesh filter.
class RectTransformMeshQuad : public Platform::Component {
public:
    static constexpr int Indices[6] = {0, 1, 2, 2, 3, 0};

    RectTransformMeshQuad() = default;
    RectTransformMeshQuad(const RectTransformMeshQuad& other)
        : Component(other), _meshFilter(other._meshFilter), _rectTransform(other._rectTransform), _autoInit(other._autoInit) {}

    void UpdateMesh();
    const std::shared_ptr<Platform::Mesh>& GetMesh() const { return _mesh; }

    Platform::ObjectRef<Platform::MeshFilter> _meshFilter;
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    bool _autoInit = true;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransformMeshQuad>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_meshFilter);
        remap.Remap(_rectTransform);
    }
    void Start() override {
        if (_autoInit) UpdateMesh();
    }
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Mesh> _mesh;
    Platform::Rect _rect;
};

}  // namespace Wendax::UI
