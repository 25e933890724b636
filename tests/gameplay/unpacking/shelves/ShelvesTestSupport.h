#pragma once
// Grids and items for the shelf tests: a floor grid of whole cells (0.25) on an object at the origin,
// so cell (wi, hi) has its centre at (0.25 wi + 0.125, 0, 0.25 hi + 0.125); grid shelves over a
// box collider of whole cells, configured before they wake; items with the rotations a test gives
// them, with a mesh when asked, or measured from a box collider and mesh; colliders standing on
// cells.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

namespace ShelvesTest {

inline constexpr float Cell = 0.25f;

inline Platform::Vector3 CellCenter(int wi, int hi) { return {Cell * (static_cast<float>(wi) + 0.5f), 0.0f, Cell * (static_cast<float>(hi) + 0.5f)}; }

using Orientation = Game::ShelfOrientation;
using StuffOrientation = Game::SnappingGrid::StuffOrientation;

/// A grid of `width` x `height` cells over a surface exactly that large, on its own object.
struct TestGrid {
    TestGrid(int width, int height, Orientation orientation = Orientation::Floor, StuffOrientation stuff = StuffOrientation::Auto,
             Orientation side = Orientation::None)
        : object(Platform::GameObject::Create("Grid")),
          grid(std::make_unique<Game::SnappingGrid>(object.GetTransform(), Platform::Vector3{0, 0, 0},
                                                    Platform::Vector3{Cell * static_cast<float>(width), 0, Cell * static_cast<float>(height)},
                                                    Platform::Vector3::up, Cell, orientation, side, stuff,
                                                    Game::SnappingGrid::GridSizeRoundType::Floor)) {}
    Game::SnappingGrid* operator->() const { return grid.get(); }
    Game::SnappingGrid& operator*() const { return *grid; }

    Platform::GameObject& object;
    std::unique_ptr<Game::SnappingGrid> grid;
};

/// A rotation of `w` x `d` cells (height one cell) with a yaw; index as given.
inline Game::PossibleRotation Rotation(int index, float yaw, float w = 1, float d = 1, Orientation orientation = Orientation::Floor,
                                       Orientation side = Orientation::None) {
    return Game::PossibleRotation(index, orientation, {0, yaw, 0}, {Cell * w, Cell, Cell * d}, side);
}

inline Game::Stuff& MakeStuff(std::vector<Game::PossibleRotation> rotations, bool allowSide = false, const std::string& name = "Item") {
    auto& stuff = Platform::GameObject::Create(name).AddComponent<Game::Stuff>();
    stuff.PossibleRotations = std::move(rotations);
    stuff.AllowSideRotation = allowSide;
    return stuff;
}

/// A mesh named `name` whose bounds run from `lo` to `hi`.
inline std::shared_ptr<Platform::Mesh> BoxMesh(const std::string& name, Platform::Vector3 lo, Platform::Vector3 hi) {
    auto mesh = std::make_shared<Platform::Mesh>(name);
    mesh->SetVertices({lo, hi});
    return mesh;
}

/// A one-cell floor item named `name` showing a mesh named `mesh` (none for ""), under `parent`.
inline Game::Stuff& MakeItem(const std::string& name, const std::string& mesh = "", Platform::GameObject* parent = nullptr) {
    auto& object = Platform::GameObject::Create(name);
    if (parent) object.SetParent(parent, false);
    if (!mesh.empty()) object.AddComponent<Platform::MeshFilter>().SetSharedMesh(BoxMesh(mesh, {-0.1f, 0, -0.1f}, {0.1f, 0.2f, 0.1f}));
    auto& stuff = object.AddComponent<Game::Stuff>();
    stuff.PossibleRotations = {Rotation(0, 0)};
    return stuff;
}

/// An item named `name` whose collider and mesh are `size` (centred on it), under `parent`, at `at`;
/// `set` runs before it wakes.
inline Game::Stuff& MakeSizedItem(const std::string& name, Platform::Vector3 size, const std::function<void(Game::Stuff&)>& set = {},
                                  Platform::GameObject* parent = nullptr, Platform::Vector3 at = {}) {
    auto& object = Platform::GameObject::Create(name);
    object.SetActive(false);
    if (parent) object.SetParent(parent, false);
    object.GetTransform().SetPosition(at);
    object.AddComponent<Platform::BoxCollider>().SetSize(size);
    // A view is touchable only while its renderer shows.
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(BoxMesh(name, size * -0.5f, size * 0.5f));
    object.AddComponent<Platform::MeshRenderer>();
    auto& stuff = object.AddComponent<Game::Stuff>();
    if (set) set(stuff);
    object.SetActive(true);
    return stuff;
}

using Configure = std::function<void(Game::GridShelf&)>;

/// A grid shelf named `name` over a flat box collider of `width` x `depth` cells whose corner is at
/// the object's origin (so, at the world origin, its cells are those of CellCenter), under `parent`.
/// It is built inactive: `configure` sets fields and adds children before the shelf wakes.
inline Game::GridShelf& MakeGridShelf(const std::string& name, int width, int depth, const Configure& configure = {},
                                      Platform::GameObject* parent = nullptr, Platform::Vector3 at = {}) {
    auto& object = Platform::GameObject::Create(name);
    object.SetActive(false);
    if (parent) object.SetParent(parent, false);
    object.GetTransform().SetLocalPosition(at);
    auto& box = object.AddComponent<Platform::BoxCollider>();
    const float w = Cell * static_cast<float>(width), d = Cell * static_cast<float>(depth);
    box.SetCenter({w / 2, 0, d / 2});
    box.SetSize({w, 0.02f, d});
    auto& shelf = object.AddComponent<Game::GridShelf>();
    if (configure) configure(shelf);
    object.SetActive(true);
    return shelf;
}

/// An object under `parent` whose mesh covers the cells from `bl` to `tr` of a grid laid as
/// CellCenter's (its parent at the world origin), carrying a T (a hole or an area).
template <class T>
T& OverCells(Platform::GameObject& parent, Game::CellAddress bl, Game::CellAddress tr) {
    auto& object = Platform::GameObject::Create("Marker");
    object.SetParent(&parent, false);
    const Platform::Vector3 lo = CellCenter(bl.wi, bl.hi) - Platform::Vector3{Cell / 4, 0, Cell / 4};
    const Platform::Vector3 hi = CellCenter(tr.wi, tr.hi) + Platform::Vector3{Cell / 4, 0, Cell / 4};
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(BoxMesh("marker", lo, hi));
    return object.AddComponent<T>();
}

/// A box collider standing on cell (wi, hi), one cell wide and `height` high, on the layer given.
inline Platform::BoxCollider& Block(int wi, int hi, float height = 0.5f, const char* layer = "Default") {
    auto& object = Platform::GameObject::Create("Block");
    object.SetLayer(Platform::LayerMask::NameToLayer(layer));
    object.GetTransform().SetPosition(CellCenter(wi, hi) + Platform::Vector3{0, height / 2, 0});
    auto& box = object.AddComponent<Platform::BoxCollider>();
    box.SetSize({Cell * 0.9f, height, Cell * 0.9f});
    return box;
}

}  // namespace ShelvesTest
