#pragma once
// The gesture state model and the base of the level's gestures: each touch is offered to every
// gesture in the controller's order, and the first to claim it shuts the others out.
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class UserInputController;

enum class GestureState : std::int32_t {
    /// Switched off by the game: the controller never calls it and never changes this state.
    Disabled = 0,
    /// Enabled and still in the running for the current touch.
    Possible = 1,
    /// Enabled, but out of the current touch (or idle between touches).
    Impossible = 2,
    /// Claimed the current touch.
    Active = 3,
};

/// The contract of every gesture. Screen positions are in pixels. Main thread.
class IUserGesture {
public:
    virtual ~IUserGesture() = default;
    virtual UserInputController* UserInput() const = 0;
    virtual void SetUserInput(UserInputController* controller) = 0;
    virtual GestureState State() const = 0;
    virtual void SetState(GestureState state) = 0;
    virtual void OnFirstFingerTouchStart(Platform::Vector2 screenPos) = 0;
    virtual void Update(Platform::Vector2 screenPos1, Platform::Vector2 screenPos2) = 0;
    virtual void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) = 0;
    virtual void OnSecondFingerTouchStart(Platform::Vector2 screenPos) = 0;
    virtual void OnSecondFingerTouchEnd() = 0;
    virtual void DrawGizmos() = 0;
};

/// A gesture's hold on its target, a scene component seen through one of its interfaces: null
/// once the component is destroyed, so a target that goes away during a touch is simply gone.
template <class T>
class TargetRef {
public:
    TargetRef() = default;
    TargetRef(T* target) : _ref(dynamic_cast<Platform::Object*>(target)) {}  // NOLINT(google-explicit-constructor)
    T* Get() const { return _ref.template As<T>(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    void Reset() { _ref.Reset(); }

private:
    Platform::ObjectRef<Platform::Object> _ref;
};

/// A plain object (not a scene component); starts Impossible. Every event does nothing unless
/// overridden.
class AbstractGesture : public IUserGesture {
public:
    UserInputController* UserInput() const override { return _userInput; }
    void SetUserInput(UserInputController* controller) override { _userInput = controller; }
    GestureState State() const override { return _state; }
    void SetState(GestureState state) override { _state = state; }
    void OnFirstFingerTouchStart(Platform::Vector2 /*screenPos*/) override {}
    void OnFirstFingerTouchEnd(Platform::Vector2 /*screenPos*/) override {}
    void OnSecondFingerTouchStart(Platform::Vector2 /*screenPos*/) override {}
    void OnSecondFingerTouchEnd() override {}
    void DrawGizmos() override {}
    void Update(Platform::Vector2 /*screenPos1*/, Platform::Vector2 /*screenPos2*/) override {}

    /// Claims the touch: Active, and every other enabled gesture Impossible.
    virtual void ActivateGesture();

    bool Enabled() const { return State() != GestureState::Disabled; }
    bool IsActive() const { return State() == GestureState::Active; }

    /// The T on the object of the collider hit by a ray from the controller's camera through
    /// the screen point (unlimited, `layerMask`, triggers ignored); not on its parents. Null with
    /// no camera, no hit or no T there; `hitPoint` and `hitNormal` are zero unless something is hit.
    template <class T>
    T* FindComponent(Platform::Vector2 screenPos, int layerMask, Platform::Vector3& hitPoint, Platform::Vector3& hitNormal) const {
        Platform::RaycastHit hit;
        hitPoint = hitNormal = Platform::Vector3::zero;
        if (!RaycastFromCamera(screenPos, layerMask, hit)) return nullptr;
        hitPoint = hit.point;
        hitNormal = hit.normal;
        return hit.collider->GetComponent<T>();
    }
    /// The ray of FindComponent; false with no camera or no hit.
    bool RaycastFromCamera(Platform::Vector2 screenPos, int layerMask, Platform::RaycastHit& hit) const;

    /// Lets the room camera scroll while something is dragged near the screen edge, unless the
    /// camera pan is switched off.
    void MoveCameraIfNeeded(Platform::Vector2 screenPos) const;
    /// World offset between finger and dragged object: a fixed number of pixels up at any zoom.
    Platform::Vector3 GetFingerOffset() const;

protected:
    static float Distance(Platform::Vector2 a, Platform::Vector2 b) { return Platform::Vector2::Distance(a, b); }

private:
    UserInputController* _userInput = nullptr;
    GestureState _state = GestureState::Impossible;
};

}  // namespace Game
