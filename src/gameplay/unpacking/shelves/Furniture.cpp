/*
 * Turns a piece of furniture into reserved cells on the grid shelves around it, and searches the
 * places inside it for hints. OccupyShelfs shuts the open doors, frees the cells held so far,
 * takes its boxes from GetOccupyBounds and stores an area for each shelf hit; FreeShelfs needs
 * those stored areas to hand the cells back. The places, colliders and renderers below the piece
 * are collected on first use and then kept, so later changes there can go unnoticed.
 * StaticFurniture works from a single collider and holds a single snap, taken on start or enable
 * and released on disable.
 */
#include "gameplay/unpacking/shelves/Furniture.h"

#include "framework/ArrayExtensions.h"
#include "game/level/IShelf.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Bounds;
using Platform::Vector3;

namespace {

/// A renderer the piece measures with: not on or below a shelf, an item or a skip marker.
bool CountsForBounds(const Platform::Renderer& renderer) {
    if (!renderer.Enabled()) return false;
    const Platform::GameObject& object = renderer.GetGameObject();
    // The true argument makes the parent lookups count inactive ancestors too, so a renderer does
    // not start to widen the piece because the shelf or item above it is switched off.
    return !object.GetComponentInParent<IShelf>(true) && !object.GetComponentInParent<Stuff>(true) &&
           !object.GetComponentInParent<SkipMarker>(true) && !object.GetComponentInParent<SkipForBounds>(true);
}

template <class R>
void CollectRenderers(const Platform::GameObject& piece, std::vector<Platform::ObjectRef<Platform::Renderer>>& into) {
    // Inactive objects are left out when the list is built, and the result is cached, so a part
    // activated later does not join the measurement until the list is reset.
    for (R* renderer : piece.GetComponentsInChildren<R>(false))
        if (CountsForBounds(*renderer)) into.emplace_back(renderer);
}

}  // namespace

// --- what the piece is made of ---

const std::vector<Platform::ObjectRef<AbstractTargetPlace>>& Furniture::Shelves() {
    // The optional tells "not collected yet" from "collected and empty": an empty result is kept
    // as well and is not searched for again.
    if (!_shelvesInternal) {
        _shelvesInternal.emplace();
        for (AbstractTargetPlace* place : GetGameObject().GetComponentsInChildren<AbstractTargetPlace>(false)) _shelvesInternal->emplace_back(place);
    }
    return *_shelvesInternal;
}

const std::vector<Platform::ObjectRef<Platform::Collider>>& Furniture::AllSelfColliders() {
    if (!_allSelfColliders) {
        _allSelfColliders.emplace();
        for (Platform::Collider* collider : GetComponents<Platform::Collider>()) _allSelfColliders->emplace_back(collider);
    }
    return *_allSelfColliders;
}

const std::vector<Platform::ObjectRef<Platform::Renderer>>* Furniture::Renderers() {
    if (!_renderers) {
        std::vector<Platform::ObjectRef<Platform::Renderer>> found;
        CollectRenderers<Platform::MeshRenderer>(GetGameObject(), found);
        CollectRenderers<Platform::SkinnedMeshRenderer>(GetGameObject(), found);
        // An empty list is dropped, so that renderers added later are found on the next use.
        if (!found.empty()) _renderers = std::move(found);
    }
    return _renderers ? &*_renderers : nullptr;
}

// The box grows from the first live renderer and not from a zero box, which would pull the world
// origin into the union. A piece whose renderers have all been destroyed since collection still
// ends with the zero box.
Bounds Furniture::CalculateRenderBounds() {
    const auto* renderers = Renderers();
    if (!renderers) return _zeroBounds;
    std::optional<Bounds> bounds;
    for (std::size_t i = 0; i < renderers->size(); ++i) {
        const Platform::Renderer* renderer = (*renderers)[i].Get();
        if (!renderer) continue;
        // The first renderer counts whatever its state; the others only while they show.
        if (i > 0 && !(renderer->Enabled() && renderer->GetGameObject().ActiveInHierarchy())) continue;
        if (bounds) bounds->Encapsulate(renderer->Bounds());
        else bounds = renderer->Bounds();
    }
    return bounds.value_or(_zeroBounds);
}

// Three sources are tried in turn, each only while the list is empty. With
// _occupyUsingSelfCollider on but every collider disabled, a piece with renderers therefore falls
// through to its render bounds. The result has at least one box, so callers need no empty case.
const std::vector<Bounds>& Furniture::GetOccupyBounds() {
    _allBounds.clear();
    const auto addColliders = [&] {
        for (const auto& ref : AllSelfColliders())
            if (const auto* collider = ref.Get(); collider && collider->Enabled()) _allBounds.push_back(collider->Bounds());
    };
    if (_occupyUsingSelfCollider) addColliders();
    if (_allBounds.empty() && !HasRenderers()) addColliders();
    if (_allBounds.empty()) _allBounds.push_back(CalculateRenderBounds());
    return _allBounds;
}

bool Furniture::ShouldNotOccupy() const {
    const Platform::GameObject* parent = GetGameObject().Parent();
    if (!parent) return false;
    // The search starts at the parent, because starting at this object would find the piece
    // itself. Only the nearest enclosing piece decides; one further out is not asked.
    const Furniture* enclosing = parent->GetComponentInParent<Furniture>(true);
    return enclosing && !enclosing->_occupyUsingSelfCollider;
}

// --- taking and giving back cells ---

void Furniture::OccupyShelfs() {
    // A covered piece leaves before the freeing below, so cells it already holds stay held until
    // FreeShelfs runs.
    if (ShouldNotOccupy()) return;
    // Measured with doors and drawers shut.
    std::vector<Platform::ObjectRef<Door>> opened;
    for (Door* door : GetGameObject().GetComponentsInChildren<Door>(false))
        if (door->IsOpen()) {
            // An open door or drawer would stretch the measured box into the room and reserve
            // cells in front of the piece. Only doors found open are remembered, so the shut ones
            // stay shut afterwards.
            door->Close();
            opened.emplace_back(door);
        }
    // Physics queries read the transforms as they are now: nothing to sync.
    FreeShelfs();
    const Platform::Transform& t = GetTransform();
    const auto append = [](std::vector<GridShelf::OccupationArea>& to, std::vector<GridShelf::OccupationArea> areas) {
        to.insert(to.end(), areas.begin(), areas.end());
    };
    // The old areas are already freed and forgotten at this point, so repeated calls do not pile
    // up entries for the same cells.
    for (const Bounds& bb : GetOccupyBounds()) {
        if (_occupyShelf) {
            append(_occupyAreas, GridShelf::OccupyNonFurnitureShelfsInBounds(bb, t, _occupyWallShelf));
            // The search starts at the underside: a box centred at height 1 with a half height of
            // 0.4 searches around 0.6, and with a radius of 0.25 reaches down to 0.35.
            const Vector3 bottom = bb.center - Vector3::up * bb.extents.y;
            append(_occupyAreas, GridShelf::OccupyClosestShelfInRadius(bottom, SearchWallsRadius, bb, t));
        }
        if (_occupyWallShelf) {
            // The wall searches start from the middle of the +x and +z faces, so a wall on the -x
            // or -z side is found only if it lies within the radius of one of those points.
            append(_occupyWallAreas, GridShelf::OccupyClosestShelfInRadius(bb.center + Vector3::right * bb.extents.x, SearchWallsRadius, bb, t));
            append(_occupyWallAreas, GridShelf::OccupyClosestShelfInRadius(bb.center + Vector3::forward * bb.extents.z, SearchWallsRadius, bb, t));
        }
    }
    for (const auto& door : opened)
        if (Door* open = door.Get()) open->Open();
}

void Furniture::FreeShelfs() {
    for (auto* areas : {&_occupyAreas, &_occupyWallAreas}) {
        // A shelf may have been destroyed since its cells were taken; such an entry is just
        // dropped. Freeing on the grid itself mirrors how the cells were taken and leaves the
        // shelf's SnappedStuffCount alone.
        for (const auto& held : *areas)
            if (GridShelf* shelf = held.grid.Get(); shelf && shelf->Grid()) shelf->Grid()->FreeCells(held.area);
        areas->clear();
    }
}

GridShelf* Furniture::GetOccupiedFloorShelf() const {
    // The list can also hold boards or walls from the overlap search, so the kind is checked for
    // each entry.
    for (const auto& held : _occupyAreas)
        if (GridShelf* shelf = held.grid.Get(); shelf && shelf->IsFloorShelf()) return shelf;
    return nullptr;
}

GridShelf* Furniture::GetOccupiedWallShelf() const {
    for (const auto& held : _occupyWallAreas)
        if (GridShelf* shelf = held.grid.Get(); shelf && shelf->IsWallShelf() && !shelf->IsFurnitureShelf()) return shelf;
    return nullptr;
}

// --- the places inside it ---

bool Furniture::Contains(const AbstractTargetPlace& place) const {
    // The cast is needed because Shelves fills its cache on first use; nothing else about the
    // piece changes here.
    auto& self = const_cast<Furniture&>(*this);
    const auto& shelves = self.Shelves();
    if (shelves.empty() || ShouldNotOccupy()) return false;
    for (const auto& ref : shelves)
        if (ref.Get() == &place) return true;
    return false;
}

std::optional<SnapResult> Furniture::FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) {
    Shelves();
    if (_shelvesInternal->empty() || ShouldNotOccupy()) return std::nullopt;
    Tovik::ArrayExtensions::Shuffle(*_shelvesInternal);
    for (const auto& ref : *_shelvesInternal) {
        AbstractTargetPlace* place = ref.Get();
        // The list includes the piece itself, and asking it again would recurse without end.
        // Activity is checked at each call because the cached list may hold places whose object
        // was switched off later.
        if (!place || place == this || &place->GetGameObject() == &GetGameObject() || !place->GetGameObject().ActiveInHierarchy()) continue;
        if (auto snap = place->FindHintSnapping(stuff, checkVisibilty, checkFreeSpace)) return snap;
    }
    return std::nullopt;
}

// --- static furniture ---

void StaticFurniture::Start() {
    // The flag lets OnEnable reserve again after a disable has freed the cells, while the first
    // enable leaves the work to Start.
    _wasStarted = true;
    OccupyShelfArea();
}

void StaticFurniture::OnEnable() {
    // Before the first start, the start reserves.
    if (_wasStarted) OccupyShelfArea();
}

void StaticFurniture::OccupyShelfArea() {
    // A second reservation would overwrite the snap of the first, and those cells could then no
    // longer be freed.
    if (_snap) return;
    const auto* collider = GetComponent<Platform::Collider>();
    if (!collider) return;
    const Bounds world = collider->Bounds();
    const Vector3 c = world.center, e = world.extents;
    const Vector3 wallSize{2 * e.y, 0, 2 * e.x};
    const Vector3 zFace = c + Vector3::forward * e.z, xFace = c + Vector3::right * e.x;
    const auto& t = GetTransform();
    constexpr float Radius = 0.5f;
    switch (Orientation) {
        case ShelfOrientation::Floor:
            _snap = GridShelf::TryToOccupyAreaInCloseShelf(t, c - Vector3::up * e.y, world.size(), Radius, Orientation);
            break;
        case ShelfOrientation::Wall_XY: _snap = GridShelf::TryToOccupyAreaInCloseShelf(t, zFace, wallSize, Radius, Orientation); break;
        case ShelfOrientation::Wall_ZY: _snap = GridShelf::TryToOccupyAreaInCloseShelf(t, xFace, wallSize, Radius, Orientation); break;
        case ShelfOrientation::Wall:
            _snap = GridShelf::TryToOccupyAreaInCloseShelf(t, zFace, wallSize, Radius, Orientation);
            // The +x face is tried only when the +z face gave nothing, so a piece in a corner
            // reserves on one wall, not on both.
            if (!_snap) _snap = GridShelf::TryToOccupyAreaInCloseShelf(t, xFace, wallSize, Radius, Orientation);
            break;
        case ShelfOrientation::Auto:
        case ShelfOrientation::None: break;
    }
}

void StaticFurniture::FreeShelfArea() {
    if (!_snap) return;
    GridShelf::TryToFreeArea(*_snap);
    // Forgetting the snap keeps a second disable from freeing the cells twice and lets the next
    // enable reserve again.
    _snap.reset();
}

}  // namespace Game
