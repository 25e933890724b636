#pragma once
// A placeable item, in its least form: the ways it can stand, its tags, the place it is snapped to
// and the snap made by code. Its initialisation, drag, views, extensions and save come with the
// items' own work; until then the gesture calls (StartDrag and the rest) do nothing.
#include <optional>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component on the item's root object; main thread.
class Stuff : public Platform::Component, public IStuff {
public:
    /// The item behind a contract's item, or null for an item of another kind.
    static Stuff* From(IStuff* stuff) { return dynamic_cast<Stuff*>(stuff); }

    /// Adds the two lying-on-its-side rotations; searches use side rotations only when set.
    bool AllowSideRotation = false;
    /// The ways the item can stand, index = position in the list.
    std::vector<PossibleRotation> PossibleRotations;

    const std::vector<std::string>& Tags() const { return _tags; }
    void SetTags(std::vector<std::string> tags) { _tags = std::move(tags); }
    /// Exact string match.
    bool HasTag(const std::string& tag) const;

    /// The place the item stands on, or none.
    const std::optional<SnapResult>& CurrentSnap() const { return _currentSnap; }
    void SetCurrentSnap(std::optional<SnapResult> snap) { _currentSnap = std::move(snap); }
    bool IsSnapped() const { return _currentSnap.has_value(); }

    /// Makes `snap` the current snap and places the item on it: parented to the snap's shelf
    /// (keeping its world pose), moved and turned onto it, its cells occupied on the shelf. The
    /// cells of an earlier place are not freed here. False, and nothing changes, without a snap.
    bool SnapToResult(const std::optional<SnapResult>& snap);

    // What the gestures ask of an item.
    Platform::Transform& StuffTransform() const override { return GetTransform(); }
    /// False while the component is disabled; otherwise true unless the item stands, in a running
    /// level, on a shelf locked by its doors.
    bool CanBeDraggedNow() const override;
    bool DraggedWithRootStuff() const override { return false; }
    bool ShownInvalid() const override { return false; }
    /// At the item's position, sized as the current snap's rotation (the first rotation when not
    /// snapped; no size without rotations).
    Platform::Bounds GetVisibleBounds() const override;
    void StartDrag(Platform::Vector2, Platform::Vector3, const Platform::Camera&) override {}
    void DragUpdate(Platform::Vector2, Platform::Vector3, const Platform::Camera&) override {}
    void StopDrag(const Platform::Camera&, bool) override {}
    void OnTapAndHolded() override {}

private:
    std::vector<std::string> _tags;
    std::optional<SnapResult> _currentSnap;
};

}  // namespace Game
