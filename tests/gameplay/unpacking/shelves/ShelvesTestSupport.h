#pragma once
// Grids and items for the shelf tests: a floor grid of whole cells (0.25) on an object at the origin,
// so cell (wi, hi) has its centre at (0.25 wi + 0.125, 0, 0.25 hi + 0.125); items with the rotations
// a test gives them; colliders standing on cells.
#include <memory>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/physics/Collider.h"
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
