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

// Time stays a double so that short gaps between records keep their precision in a long session;
// Acceleration narrows only the differences to float.
template <class T>
struct Sample {
    T value;
    double time;
};

// Positions and rotations have separate histories, so linear and angular calls don't push out each
// other's records.
struct Math3dState {
    Platform::ObjectRef<GameObject> tempParent;
    Platform::ObjectRef<GameObject> tempChild;
    std::deque<Sample<Vector3>> positions;
    std::deque<Sample<Quaternion>> rotations;
};

Math3dState& State() {
    static Math3dState state;
    // Registered once, on the first call. The callback empties the helper references and both
    // histories; Init then builds a new pair and the accelerations gather records afresh.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Ui, [] { state = {}; });
    return state;
}

/// Keeps the newest `samples` records of `value` at the current game time.
template <class T>
void Record(std::deque<Sample<T>>& samples, T value, std::size_t count) {
    samples.push_back({value, Platform::FrameLoop::Instance().Time()});
    while (samples.size() > count) samples.pop_front();
}

/// Records `value` and gives the change of its rate over the last `count` records (at least 3)
/// once there are that many spanning time; `rate` is the mean rate between two records. Each mean
/// rate is the true one at the middle of its span, so the two spans' middles lie half the whole
/// span apart.
template <class T, class Rate>
bool Acceleration(Vector3& vector, std::deque<Sample<T>>& samples, T value, int count, Rate rate) {
    // Zeroed first, so a false return gives zero rather than the caller's old value. The record is
    // added even then, as later calls build on it.
    vector = Vector3::zero;
    const auto needed = static_cast<std::size_t>(std::max(count, 3));
    Record(samples, value, needed);
    if (samples.size() < needed) return false;
    const auto& first = samples.front();
    const auto& middle = samples[samples.size() / 2];
    const auto& last = samples.back();
    // Records taken at the same game time would make a span of zero and a division by it.
    if (!(middle.time > first.time && last.time > middle.time)) return false;
    const Vector3 early = rate(first.value, middle.value, static_cast<float>(middle.time - first.time));
    const Vector3 late = rate(middle.value, last.value, static_cast<float>(last.time - middle.time));
    // Positions 0, 1 and 4 at times 0, 1 and 2 give mean speeds 1 and 3 over a half span of 1, so
    // an acceleration of 2.
    vector = (late - early) / static_cast<float>((last.time - first.time) / 2);
    return true;
}

}  // namespace

void Math3d::Init() {
    auto& state = State();
    if (state.tempParent.Get() && state.tempChild.Get()) return;
    // When only the parent is left it goes too, and a whole new pair is made.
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
    // The inverse applies first and takes customForward to the z axis; target then takes z to
    // alignWithVector. Swapping the factors would break this.
    gameObject.GetTransform().SetRotation(target * Quaternion::Inverse(own));
}

void Math3d::TransformWithParent(Quaternion& childRotation, Vector3& childPosition, Quaternion parentRotation,
                                 Vector3 parentPosition, Quaternion startParentRotation, Vector3 startParentPosition,
                                 Quaternion startChildRotation, Vector3 startChildPosition) {
    // Must come first, as the helper references are used unchecked below.
    Init();
    auto& parent = State().tempParent->GetTransform();
    auto& child = State().tempChild->GetTransform();
    parent.SetLocalScale(Vector3::one);
    parent.SetPositionAndRotation(startParentPosition, startParentRotation);
    // The child is placed while the parent stands at its start pose, which fixes its offset;
    // moving the parent afterwards carries it along. With the parent at the origin and the child
    // at (1, 0, 0), moving the parent to (5, 0, 0) with a half turn about y puts the child at (4,
    // 0, 0).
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
    // The triangle plays the parent and the object its child, so the object follows the triangle's
    // move without being reparented itself.
    TransformWithParent(rotation, position, Quaternion::LookRotation(alignWithVector, alignWithNormal), alignWithPosition,
                        Quaternion::LookRotation(triangleForward, triangleNormal), trianglePosition, transform.Rotation(),
                        transform.Position());
    transform.SetPositionAndRotation(position, rotation);
}

void Math3d::VectorsToTransform(GameObject& gameObject, Vector3 position, Vector3 direction, Vector3 normal) {
    gameObject.GetTransform().SetPositionAndRotation(position, Quaternion::LookRotation(direction, normal));
}

bool Math3d::LinearAcceleration(Vector3& vector, Vector3 position, int samples) {
    return Acceleration(vector, State().positions, position, samples,
                        [](Vector3 from, Vector3 to, float seconds) { return (to - from) / seconds; });
}

bool Math3d::AngularAcceleration(Vector3& vector, Quaternion rotation, int samples) {
    return Acceleration(vector, State().rotations, rotation, samples, [](Quaternion from, Quaternion to, float seconds) {
        // Multiplying by the inverse on the right gives the step about world axes; the other order
        // would give it in the object's own axes. The step is read the short way round, so a turn
        // of 200 degrees between two compared records counts as 160 the other way.
        return RotDiffToSpeedVec(to * Quaternion::Inverse(from), seconds);
    });
}

}  // namespace Wendax::UI
