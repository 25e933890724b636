#pragma once
// A piece of furniture: it takes the floor cells under it and the wall cells behind it on the room's
// grid shelves (so no item or box lands there) and gives them back, and it answers for the places
// inside it (its boards, drawers) when a hint or an automatic placement looks for a place for an
// item. A piece nested in another one that measures with its renderers is covered by that one.
//
// StaticFurniture is the smaller kind for a room object that stays where it is (a radiator): it
// reserves the cells under or behind its collider on the closest grid shelf while it is enabled.
#include <optional>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component on the piece's root object; main thread. Callers occupy and free its cells (the
/// stage, generators, catalogue models); disabling it frees them.
class Furniture : public AbstractTargetPlace {
public:
    /// Radius of the closest-shelf searches from the box's bottom and faces.
    static constexpr float SearchWallsRadius = 0.25f;

    // Authored switches.
    /// Takes the floor cells (and other non-furniture grid cells) under it.
    bool _occupyShelf = true;
    /// Takes the wall cells behind it (found from its +x and +z faces); wall shelves count in the
    /// overlap search.
    bool _occupyWallShelf = true;
    /// Measures itself by its own colliders; a piece nested in one with this off does not occupy.
    bool _occupyUsingSelfCollider = false;

    /// Every active place on the piece's object and below it (the piece itself among them),
    /// collected on first use and kept.
    const std::vector<Platform::ObjectRef<AbstractTargetPlace>>& Shelves();
    /// The colliders on the piece's own object, collected on first use and kept.
    const std::vector<Platform::ObjectRef<Platform::Collider>>& AllSelfColliders();
    /// The enabled mesh renderers, then the enabled skinned mesh renderers, on the active objects of
    /// the piece, without those on or below a shelf, an item or a skip marker; null when there is
    /// none (collected again on the next use).
    const std::vector<Platform::ObjectRef<Platform::Renderer>>* Renderers();
    bool HasRenderers() { return Renderers() != nullptr; }

    /// Without renderers the zero box; otherwise the union of the first renderer's bounds (whatever
    /// its state) and those of every further enabled renderer on an active object.
    Platform::Bounds CalculateRenderBounds();
    /// The boxes it occupies with, in order: its enabled colliders (with _occupyUsingSelfCollider);
    /// else, without renderers, its enabled colliders; else the render bounds (the zero box without
    /// renderers). The list is reused by the next call.
    const std::vector<Platform::Bounds>& GetOccupyBounds();
    /// It has a parent and the nearest piece on the parent or above measures with its renderers.
    bool ShouldNotOccupy() const;

    /// Gives back what it held, then takes the cells under and behind each of its boxes (on the
    /// floor and other non-furniture shelves overlapping it and the closest one under it; on the
    /// walls closest to its +x and +z faces), measured with its open doors and drawers shut; they
    /// open again after. Cells already taken are taken again; a floor both floor searches find is
    /// listed twice (and freed twice). Nothing when ShouldNotOccupy.
    void OccupyShelfs();
    /// Frees every area it holds straight on its shelf's grid and forgets them.
    void FreeShelfs();
    const std::vector<GridShelf::OccupationArea>& OccupyAreas() const { return _occupyAreas; }
    const std::vector<GridShelf::OccupationArea>& OccupyWallAreas() const { return _occupyWallAreas; }
    /// The shelf of the first held floor area (of a floor shelf); null when none.
    GridShelf* GetOccupiedFloorShelf() const;
    /// The shelf of the first held wall area of a wall shelf that is not a furniture shelf.
    GridShelf* GetOccupiedWallShelf() const;

    /// False without shelves or when it does not occupy; otherwise whether Shelves holds it.
    bool Contains(const AbstractTargetPlace& place) const override;
    /// None without shelves or when it does not occupy; otherwise the first hint place of its
    /// places in a new random order (the kept list is shuffled in place), skipping itself, places
    /// on its own object and places on inactive objects.
    std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;

    // Authoring.
    void DoOccupyShelfs() { OccupyShelfs(); }
    void Editor_ResetRenderers() { _renderers.reset(); }

protected:
    void OnDisable() override { FreeShelfs(); }

private:
    std::optional<std::vector<Platform::ObjectRef<AbstractTargetPlace>>> _shelvesInternal;
    std::optional<std::vector<Platform::ObjectRef<Platform::Collider>>> _allSelfColliders;
    std::optional<std::vector<Platform::ObjectRef<Platform::Renderer>>> _renderers;
    Platform::Bounds _zeroBounds;
    std::vector<Platform::Bounds> _allBounds;
    std::vector<GridShelf::OccupationArea> _occupyAreas;
    std::vector<GridShelf::OccupationArea> _occupyWallAreas;
};

/// Scene component on a room object that stays put; main thread. It reserves when it starts
/// (before its first frame) and whenever it is enabled again after that, and frees when disabled.
class StaticFurniture : public Platform::Component {
public:
    /// Which side of its collider it reserves: Floor the cells under it; Wall_XY behind its +z face;
    /// Wall_ZY behind its +x face; Wall the +z face, else the +x face; Auto and None nothing.
    Game::ShelfOrientation Orientation = Game::ShelfOrientation::Floor;

    /// Reserves on the closest grid shelf within 0.5 of the chosen side (its collider's world box);
    /// nothing while a reservation is held or without a collider.
    void OccupyShelfArea();
    /// Frees the held reservation through its shelf and forgets it.
    void FreeShelfArea();
    const std::optional<SnapResult>& Snap() const { return _snap; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { FreeShelfArea(); }

private:
    bool _wasStarted = false;
    std::optional<SnapResult> _snap;
};

}  // namespace Game
