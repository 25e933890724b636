#pragma once
// What the drag gestures need of placeable items and of grid shelves. The item and shelf
// classes implement these; the gestures know nothing else of them. Main thread.
#include <cstdint>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Game {

class IGridShelf;

/// How an object stands on a surface.
enum class PlaceOrientation : std::int32_t { Floor = 0, Wall = 1, Ceiling = 2 };
enum class SideOrientation : std::int32_t { None = 0, Left = 1, Right = 2, Front = 3, Back = 4 };

/// One way an object can stand: its index among them, the surface, Euler angles (degrees) and
/// its size in that pose.
struct PossibleRotation {
    std::int32_t index = 0;
    PlaceOrientation orientation = PlaceOrientation::Floor;
    Platform::Vector3 angles;
    Platform::Vector3 size;
    SideOrientation sideOrientation = SideOrientation::None;
};

/// An inclusive rectangle of grid cells.
struct CellsArea {
    std::int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
};

/// One place on a grid shelf; without a shelf it is no place.
struct SnapResult {
    IGridShelf* shelf = nullptr;
    Platform::Vector3 position;
    Platform::Vector3 eulerAngles;
    CellsArea area;
    bool Valid() const { return shelf != nullptr; }
};

/// The settings of a snap search; the shelves define them (null: a shelf's defaults).
struct SnapSettings;

/// A shelf with a cell grid that boxes are dragged over.
class IGridShelf {
public:
    virtual ~IGridShelf() = default;
    virtual bool IsWallShelf() const = 0;
    /// Frees the cells the snap holds (nothing for a snap of another shelf or none).
    virtual void TryToFreeArea(const SnapResult& snap) = 0;
    virtual void TryToOccupyArea(const SnapResult& snap) = 0;
    /// The best place near the world point for the rotation; false when there is none.
    virtual bool LookForSnap(Platform::Vector3 worldPoint, const PossibleRotation& rotation, const SnapSettings* settings,
                             SnapResult& snap) = 0;
};

/// A placeable item as the item gestures see it.
class IStuff {
public:
    virtual ~IStuff() = default;

    /// The item that owns `transform`: one on its object or on the nearest ancestor; null when none.
    static IStuff* TryGetStuffFromTransform(const Platform::Transform& transform);

    virtual Platform::Transform& StuffTransform() const = 0;
    virtual bool CanBeDraggedNow() const = 0;
    /// Moved together with the item it stands in (its parent's item) rather than on its own.
    virtual bool DraggedWithRootStuff() const = 0;
    /// Its view shows it as misplaced.
    virtual bool ShownInvalid() const = 0;
    virtual Platform::Bounds GetVisibleBounds() const = 0;

    /// Picked up under the finger; `fingerOffset` is the world offset of the item above it.
    virtual void StartDrag(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& camera) = 0;
    virtual void DragUpdate(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& camera) = 0;
    virtual void StopDrag(const Platform::Camera& camera, bool byUser) = 0;
    /// Held still long enough to be taken out of the room; the item is not dropped.
    virtual void OnTapAndHolded() = 0;
};

}  // namespace Game
