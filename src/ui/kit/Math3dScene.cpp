// The parts of Math3d that touch scene objects and the frame loop's clock.
#include <algorithm>
#include <deque>

#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/Math3d.h"

namespace Wendax::UI {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

template <class T>
struct Sample {
    T value;
    double time;
};

struct Math3dState {
    Platform::ObjectRef<GameObject> tempParent;
    Platform::ObjectRef<GameObject> tempChild;
    std::deque<Sample<Vector3>> positions;
    std::deque<Sample<Quaternion>> rotations;
};

Math3dState& State() {
    static Math3dState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Ui, [] { state = {}; });
    return state;
}

/// Keeps the newest `samples` records of `value` at the current game time.
template <class T>
void Record(std::deque<Sample<T>>& samples, T value, std::size_t count) {
    samples.push_back({value, Platform::FrameLoop::Instance().Time()});
    while (samples.size() > count) samples.pop_front();
}

/// The oldest, middle and newest records, when there are `count` of them spanning time.
template <class T>
bool Ends(const std::deque<Sample<T>>& samples, std::size_t count, Sample<T>& first, Sample<T>& middle, Sample<T>& last) {
    if (samples.size() < count) return false;
    first = samples.front();
    middle = samples[samples.size() / 2];
    last = samples.back();
    return middle.time > first.time && last.time > middle.time;
}

}  // namespace

void Math3d::Init() {
    auto& state = State();
    if (state.tempParent.Get() && state.tempChild.Get()) return;
    if (auto* stale = state.tempParent.Get()) Platform::Object::Destroy(stale);
    auto& parent = GameObject::Create("Math3d_TempParent");
    auto& child = GameObject::Create("Math3d_TempChild");
    for (GameObject* helper : {&parent, &child}) {
        helper->SetHideFlags(Platform::HideFlags::HideAndDontSave);
        Platform::Object::DontDestroyOnLoad(helper);
    }
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    state.tempParent = parent;
    state.tempChild = child;
}

void Math3d::LookRotationExtended(GameObject& gameObject, Vector3 alignWithVector, Vector3 alignWithNormal,
                                  Vector3 customForward, Vector3 customUp) {
    const Quaternion target = Quaternion::LookRotation(alignWithVector, alignWithNormal);
    const Quaternion own = Quaternion::LookRotation(customForward, customUp);
    gameObject.GetTransform().SetRotation(target * Quaternion::Inverse(own));
}

void Math3d::TransformWithParent(Quaternion& childRotation, Vector3& childPosition, Quaternion parentRotation,
                                 Vector3 parentPosition, Quaternion startParentRotation, Vector3 startParentPosition,
                                 Quaternion startChildRotation, Vector3 startChildPosition) {
    Init();
    auto& parent = State().tempParent->GetTransform();
    auto& child = State().tempChild->GetTransform();
    parent.SetLocalScale(Vector3::one);
    parent.SetPositionAndRotation(startParentPosition, startParentRotation);
    child.SetPositionAndRotation(startChildPosition, startChildRotation);
    parent.SetPositionAndRotation(parentPosition, parentRotation);
    childRotation = child.Rotation();
    childPosition = child.Position();
}

void Math3d::PreciseAlign(GameObject& gameObject, Vector3 alignWithVector, Vector3 alignWithNormal, Vector3 alignWithPosition,
                          Vector3 triangleForward, Vector3 triangleNormal, Vector3 trianglePosition) {
    auto& transform = gameObject.GetTransform();
    Quaternion rotation;
    Vector3 position;
    TransformWithParent(rotation, position, Quaternion::LookRotation(alignWithVector, alignWithNormal), alignWithPosition,
                        Quaternion::LookRotation(triangleForward, triangleNormal), trianglePosition, transform.Rotation(),
                        transform.Position());
    transform.SetPositionAndRotation(position, rotation);
}

void Math3d::VectorsToTransform(GameObject& gameObject, Vector3 position, Vector3 direction, Vector3 normal) {
    gameObject.GetTransform().SetPositionAndRotation(position, Quaternion::LookRotation(direction, normal));
}

bool Math3d::LinearAcceleration(Vector3& vector, Vector3 position, int samples) {
    vector = Vector3::zero;
    const auto count = static_cast<std::size_t>(std::max(samples, 3));
    auto& records = State().positions;
    Record(records, position, count);
    Sample<Vector3> first{}, middle{}, last{};
    if (!Ends(records, count, first, middle, last)) return false;
    // Each mean velocity is the true one at the middle of its span, so the two spans' middles
    // lie half the whole span apart.
    const Vector3 early = (middle.value - first.value) / static_cast<float>(middle.time - first.time);
    const Vector3 late = (last.value - middle.value) / static_cast<float>(last.time - middle.time);
    vector = (late - early) / static_cast<float>((last.time - first.time) / 2);
    return true;
}

bool Math3d::AngularAcceleration(Vector3& vector, Quaternion rotation, int samples) {
    vector = Vector3::zero;
    const auto count = static_cast<std::size_t>(std::max(samples, 3));
    auto& records = State().rotations;
    Record(records, rotation, count);
    Sample<Quaternion> first{}, middle{}, last{};
    if (!Ends(records, count, first, middle, last)) return false;
    const Vector3 early = RotDiffToSpeedVec(middle.value * Quaternion::Inverse(first.value), static_cast<float>(middle.time - first.time));
    const Vector3 late = RotDiffToSpeedVec(last.value * Quaternion::Inverse(middle.value), static_cast<float>(last.time - middle.time));
    vector = (late - early) / static_cast<float>((last.time - first.time) / 2);
    return true;
}

}  // namespace Wendax::UI
