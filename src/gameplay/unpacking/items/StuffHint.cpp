/*
 * Draws a curved, scrolling line from an item to its target and removes itself once the item has
 * arrived. ShowHint ties the hint to an item and an end point and adds it to the count of shown
 * hints. From then on Update checks the item, hides or rebuilds the line and scrolls its texture.
 * DestroyHint and OnDestroy both take the hint out of the count, with a flag that keeps it from
 * being subtracted twice.
 */
#include "gameplay/unpacking/items/StuffHint.h"

#include "economy/PrefabTemplates.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

// A copy keeps the authored settings; the item and target are its own show's.
StuffHint::StuffHint(const StuffHint& other)
    : Component(other),
      hintMark(other.hintMark),
      animationSpeed(other.animationSpeed),
      curvePoints(other.curvePoints),
      curveHeight(other.curveHeight),
      _textureSt(other._textureSt) {}

void StuffHint::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(hintMark); }

StuffHint* StuffHint::InstantiateHint(Platform::Transform* parent) {
    auto* templates = PrefabTemplates::Instance();
    Platform::GameObject* object = templates ? templates->InstantiatePrefab(TemplateName, parent) : nullptr;
    if (!object) return nullptr;
    auto* hint = object->GetComponent<StuffHint>();
    // A prefab without the component is of no use here, so its object is removed instead of being
    // left in the scene.
    if (!hint) Platform::Object::Destroy(object);
    return hint;
}

Platform::LineRenderer* StuffHint::Line() const { return GetComponent<Platform::LineRenderer>(); }

Stuff* StuffHint::HintStuff() const { return _stuff.As<Stuff>(); }

void StuffHint::ShowHint(Stuff& stuff, Platform::Transform& shelf, const SnapResult* snapping) {
    _hintShelf = &shelf.GetGameObject();
    _hintLocalPosition = Vector3::zero;
    const bool targetIsItem = shelf.GetGameObject().GetComponent<Stuff>() != nullptr;
    if (snapping && snapping->shelf && !targetIsItem) {
        auto& snapShelf = snapping->shelf->Transform();
        _hintShelf = &snapShelf.GetGameObject();
        // Kept in the shelf's local space, so the end of the line follows a shelf that moves. A
        // target that is itself an item keeps the zero offset and is pointed at directly.
        _hintLocalPosition = snapShelf.InverseTransformPoint(snapping->positionForHint);
    }
    _stuff = &stuff;
    _shelf = &shelf.GetGameObject();
    _shelfCollider = shelf.GetGameObject().GetComponent<Platform::Collider>();
    stuff.HintIsShownRightNow = true;
    // Showing the same hint again changes its target but does not count it twice.
    if (!_counted) ++ShownHintsCount;
    _counted = true;
}

Vector3 StuffHint::EndPoint() const {
    const Platform::GameObject* relative = _hintShelf.Get();
    if (!relative) return _shelf.Get() ? _shelf.Get()->GetTransform().Position() : Vector3::zero;
    return relative->GetTransform().TransformPoint(_hintLocalPosition);
}

void StuffHint::CalculatePoints(std::vector<Vector3>& points) const {
    points.clear();
    const Stuff* stuff = HintStuff();
    if (!stuff || !_shelf.Get() || curvePoints <= 0) return;
    const Vector3 start = stuff->GetVisibleBounds().center;
    const Vector3 end = EndPoint();
    // Raised in world space before the projection, so the visible arc depends on the angle of the
    // camera plane.
    const Vector3 middle = (start + end) * 0.5f + Vector3::up * curveHeight;
    Platform::Plane plane = _nullPlane;
    if (Level* level = Level::Current())
        if (RoomCamera* camera = level->GetRoomCamera()) plane = camera->CameraPlane();
    const Vector3 p0 = plane.ClosestPointOnPlane(start), p1 = plane.ClosestPointOnPlane(middle), p2 = plane.ClosestPointOnPlane(end);
    // Control points start, middle, end, end: a cubic curve that arrives flat at the target.
    for (std::int32_t i = 0; i < curvePoints; ++i) {
        // A single point would divide by zero. With 5 points t runs 0, 0.25, 0.5, 0.75, 1; at 0.5
        // the weights are 1/8 for the start, 3/8 for the middle and 1/2 for the end.
        const float t = curvePoints == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(curvePoints - 1);
        const float u = 1.0f - t;
        points.push_back(p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p2 * (t * t * t));
    }
}

void StuffHint::Update() {
    Platform::LineRenderer* line = Line();
    Stuff* stuff = HintStuff();
    if (stuff && line) {
        const auto& snap = stuff->CurrentSnap();
        // Also true for a mere preview during a drag, so the line hides over the target but
        // returns if the item moves on.
        const bool onTarget = snap && snap->shelf && _shelf.Get() && &snap->shelf->Transform().GetGameObject() == _shelf.Get();
        line->SetEnabled(!onTarget && stuff->GetGameObject().ActiveInHierarchy());
        const Game::PackBox* box = stuff->PackBox.Get();
        // An item with a box is done once packed there; any other must lie on a valid place and be
        // released.
        if (box ? box->IsPacked(*stuff) : (stuff->IsOnValidPlace() && !stuff->IsDragged())) {
            DestroyHint();
            return;
        }
    }
    if (!line) return;
    if (!stuff || !_shelf.Get() || !line->Enabled()) {
        line->SetPositionCount(0);
        return;
    }
    CalculatePoints(_points);
    line->SetPositions(_points);
    line->GetPropertyBlock(_propertyBlock);
    // The third value shifts the texture along the line: at time 2 and speed 0.5 it is 1.
    _propertyBlock.SetVector("_MainTex_ST", {_textureSt.x, _textureSt.y,
                                             static_cast<float>(Platform::FrameLoop::Instance().Time()) * animationSpeed, 0.0f});
    line->SetPropertyBlock(_propertyBlock);
}

void StuffHint::DestroyHint() {
    if (Stuff* stuff = HintStuff()) stuff->HintIsShownRightNow = false;
    _stuff.Reset();
    if (Platform::GameObject* mark = hintMark.Get()) Platform::Object::Destroy(mark);
    if (_counted) --ShownHintsCount;
    // Cleared before the object goes, so OnDestroy does not subtract again.
    _counted = false;
    Platform::Object::Destroy(&GetGameObject());
}

void StuffHint::OnDestroy() {
    // A hint destroyed with its scene still leaves the count.
    if (_counted) --ShownHintsCount;
    _counted = false;
}

}  // namespace Game
