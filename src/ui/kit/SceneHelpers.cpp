/*
 * Drives small scene animations through animator callbacks, per-frame updates, and tweens or
 * routines that run on between calls. The state listener sends through DoSend, which updates the
 * flags the other callbacks test. The floater and the shine sweep register their tweens under
 * their own transform, the key by which they are killed on disable or destroy. The rotator's
 * routine handle doubles as its running flag.
 */
#include "ui/kit/SceneHelpers.h"

#include <algorithm>
#include <cmath>

#include "framework/EngineClassesExtensions.h"
#include "framework/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

using Platform::Vector3;
using Platform::Tweening::Tweens;

void AnimationStateEventSender::OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo& state, int) {
    if (_isEnterTriggered) return;
    _isEnterTriggered = true;
    _isExitTriggered = false;
    _done = false;
    _time = 0;
    if (_delay > 0) _time = std::min(_delay, state.length);
    else if (_delay < 0) _time = std::max(state.length + _delay, 0.0f);
    if (_mode == Mode::OnEnter || (_mode == Mode::AfterDelay && _delay == 0)) DoSend();
}

void AnimationStateEventSender::OnStateUpdate(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    if (_mode != Mode::AfterDelay || _done) return;
    _time -= Platform::FrameLoop::Instance().UnscaledDeltaTime();
    if (_time <= 0) DoSend();
}

void AnimationStateEventSender::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) { SendOnExit(); }

void AnimationStateEventSender::OnStateMachineEnter(Platform::Animator&, int) { _isSubState = true; }

void AnimationStateEventSender::OnStateMachineExit(Platform::Animator&, int) {
    // Cleared first, since SendOnExit returns while the flag is set.
    _isSubState = false;
    SendOnExit();
}

void AnimationStateEventSender::SendOnExit() {
    if (_mode != Mode::OnExit || _done || _isExitTriggered || _isSubState) return;
    _isExitTriggered = true;
    DoSend();
}

void AnimationStateEventSender::DoSend() {
    // The flags change before Send runs, so a SendInternal call made from inside Send does
    // nothing.
    _isEnterTriggered = false;
    _done = true;
    Send();
}

void AnimationStateEventSender::ForceSend() { DoSend(); }

void AnimationStateEventSender::SendInternal() {
    if (!_done) DoSend();
}

void SpiralFollower::Start() {
    _currentRad = Tovik::Random::Value() * Pi2;
    _currentRadius = Tovik::Random::Value();
    _currentHeight = Tovik::Random::Value();
    _direction = Tovik::Random::FlipCoin() ? 1.0f : -1.0f;
    _position = GetTransform().Position();
}

void SpiralFollower::Update() {
    auto* target = _target.Get();
    if (!target) return;
    const float dt = Platform::FrameLoop::Instance().DeltaTime() * _timeScale;
    // The angle and radius phases wrap round, while the height phase bounces: going up from 0.95
    // by 0.1, it is set to 1 and turns downwards.
    _currentRad = std::fmod(_currentRad + dt * _circlingSpeed, Pi2);
    _currentRadius = std::fmod(_currentRadius + dt * _radiusCurvingSpeed, 1.0f);
    _currentHeight += dt * _heightSpeed * _direction;
    if (_direction > 0 && _currentHeight > 1) {
        _currentHeight = 1;
        _direction = -1;
    } else if (_direction < 0 && _currentHeight < 0) {
        _currentHeight = 0;
        _direction = 1;
    }
    const float r = _radius * _radiusCurve.Evaluate(_currentRadius);
    const float y = _height.x + (_height.y - _height.x) * _heightCurve.Evaluate(_currentHeight);
    const Vector3 wanted = target->GetTransform().Position() + Vector3{r * std::sin(_currentRad), y, r * std::cos(_currentRad)};
    auto& transform = GetTransform();
    const Vector3 away = _position - wanted;
    const float distance = away.Magnitude();
    // Faces away from the point it is heading for. The check avoids dividing by a distance near
    // zero.
    if (distance >= 1e-5f) transform.LookAt(transform.Position() + away / distance);
    // Each update closes a fixed share of the gap, 1% at the default 0.01; the clamp keeps a
    // larger setting from overshooting.
    _position = _position + (wanted - _position) * std::clamp(_followingEase, 0.0f, 1.0f);
    transform.SetPosition(_position);
}

// LoopX must run first because it picks the point whose y LoopY reads. With the default time of 2,
// the delay before LoopY is 0.4.
void UiFloater::OnEnable() {
    LoopX();
    Platform::ObjectRef<UiFloater> self(this);
    _delayedStart = Tovik::EngineClassesExtensions::Delayed(
        *this,
        [self] {
            if (auto* floater = self.Get()) {
                floater->_delayedStart = {};
                floater->LoopY();
            }
        },
        0.2f * _time);
}

void UiFloater::OnDisable() {
    Tweens::Kill(&GetTransform());
    if (_delayedStart) StopRoutine(std::exchange(_delayedStart, {}));
}

// Picks both coordinates of a new point on the circle, eases x there and starts again on
// completion. The setter reads y and z afresh at each step, so it doesn't undo the y tween running
// alongside.
void UiFloater::LoopX() {
    const float angle = Tovik::Random::Value() * Pi2;
    _point = {_radius * std::cos(angle), _radius * std::sin(angle)};
    Platform::ObjectRef<UiFloater> self(this);
    auto& transform = GetTransform();
    Tweens::To<float>([&transform] { return transform.LocalPosition().x; },
                      [&transform](float x) {
                          auto p = transform.LocalPosition();
                          transform.SetLocalPosition({x, p.y, p.z});
                      },
                      _point.x, _time)
        .SetEase(Platform::Tweening::Ease::InOutSine)
        .SetTarget(&transform)
        .OnComplete([self] {
            if (auto* floater = self.Get()) floater->LoopX();
        });
}

void UiFloater::LoopY() {
    Platform::ObjectRef<UiFloater> self(this);
    auto& transform = GetTransform();
    Tweens::To<float>([&transform] { return transform.LocalPosition().y; },
                      [&transform](float y) {
                          auto p = transform.LocalPosition();
                          transform.SetLocalPosition({p.x, y, p.z});
                      },
                      _point.y, _time)
        .SetEase(Platform::Tweening::Ease::InOutSine)
        .SetTarget(&transform)
        .OnComplete([self] {
            if (auto* floater = self.Get()) floater->LoopY();
        });
}

void Sparkable::SetLocalX(float x) {
    auto& transform = GetTransform();
    const auto p = transform.LocalPosition();
    transform.SetLocalPosition({x, p.y, p.z});
}

// Slides from wherever the element is now; it starts at _from only if it was put there before, as
// Awake and SimulatePlay do.
void Sparkable::Sparkle(std::function<void()> callback) {
    auto& transform = GetTransform();
    auto tween = Tweens::To<float>([&transform] { return transform.LocalPosition().x; },
                                   [&transform](float x) {
                                       auto p = transform.LocalPosition();
                                       transform.SetLocalPosition({x, p.y, p.z});
                                   },
                                   _to, _duration)
                     .SetEase(_ease)
                     .SetTarget(&transform);
    if (callback) tween.OnComplete(std::move(callback));
}

void Sparkable::SaveFromPosition() { _from = GetTransform().LocalPosition().x; }

void Sparkable::SaveToPosition() { _to = GetTransform().LocalPosition().x; }

void Sparkable::SimulatePlay() {
    SetLocalX(_from);
    Sparkle();
}

// The tween's callbacks hold a reference to this transform, so the tween must not outlive the
// object.
void Sparkable::OnDestroy() { Tweens::Kill(&GetTransform()); }

void Rotator3D::Awake() { SetTarget(GetTransform()); }

void Rotator3D::SetTarget(Platform::Transform& target) {
    _target = &target;
    SetAsDefault();
}

void Rotator3D::SetAsDefault() {
    if (!_target) return;
    _defaultRotation = _target->LocalRotation();
    _isRotationSet = true;
}

void Rotator3D::ResetToDefault() {
    if (_target) _target->SetLocalRotation(_defaultRotation);
}

void Rotator3D::StartRotation() {
    if (_rotation) return;
    if (!_isRotationSet) SetAsDefault();
    // The target is this object's transform or one the caller keeps alive while it turns.
    _rotation = StartRoutine([this] {
        // The target is read on each step, so one set during the turn is picked up. Multiplying on
        // the right turns about the target's own axes; at speed 45, a frame of 0.02 adds an angle
        // of 0.9.
        if (_target)
            _target->SetLocalRotation(_target->LocalRotation() *
                                      Platform::Quaternion::AngleAxis(_angularSpeed * Platform::FrameLoop::Instance().UnscaledDeltaTime(), _axes));
        return true;
    });
}

// With no rotation running this returns at once, so resetToDefault has no effect then.
void Rotator3D::StopRotation(bool resetToDefault) {
    if (!_rotation) return;
    StopRoutine(std::exchange(_rotation, {}));
    if (resetToDefault) ResetToDefault();
}

// Builds the quad from the rect's size alone: 200 by 100 puts the corners 100 to either side of
// the origin and 50 above and below it. The mesh is made once and refilled afterwards, and is
// built even without a filter, for GetMesh.
void RectTransformMeshQuad::UpdateMesh() {
    auto* rect = _rectTransform.Get();
    if (!rect) rect = GetComponent<Platform::RectTransform>();
    auto* filter = _meshFilter.Get();
    if (!filter) filter = GetComponent<Platform::MeshFilter>();
    if (!rect) return;
    _rect = rect->GetRect();
    if (!_mesh) _mesh = std::make_shared<Platform::Mesh>("RectTransformMeshQuad");
    const float w = _rect.width / 2, h = _rect.height / 2;
    // Old triangles go first so that no index refers to a missing vertex while the vertices are
    // replaced.
    _mesh->SetTriangles({});
    _mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    _mesh->SetTriangles(std::vector<int>(std::begin(Indices), std::end(Indices)));
    _mesh->SetColors(std::vector<Platform::Color>(4, Platform::Color::white));
    _mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The normals of the flat quad: its triangles wind to face -z.
    _mesh->SetNormals(std::vector<Vector3>(4, Vector3{0, 0, -1}));
    if (filter) filter->SetSharedMesh(_mesh);
}

// Takes the mesh off the filter only if it is still the one shown, so a different mesh set there
// since stays.
void RectTransformMeshQuad::OnDestroy() {
    if (auto* filter = GetComponent<Platform::MeshFilter>(); filter && _mesh && filter->SharedMesh() == _mesh) filter->SetSharedMesh(nullptr);
    _mesh.reset();
}

}  // namespace Wendax::UI
