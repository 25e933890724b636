#include "gameplay/customisation/RedecorFloor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "decor/RecycleLibrary.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

const Platform::Transform& RedecorFloor::GetClosestFloorTile(Platform::Vector3 position) const {
    const Platform::Transform* closest = &GetTransform();
    float best = std::numeric_limits<float>::max();
    for (auto* tile : GetGameObject().Children()) {
        const float distance = Platform::Vector3::Distance(tile->GetTransform().Position(), position);
        if (distance < best) {
            best = distance;
            closest = &tile->GetTransform();
        }
    }
    return *closest;
}

const std::vector<std::vector<RedecorMaterial*>>& RedecorFloor::FloorGrid() {
    if (_floorGrid) return *_floorGrid;
    auto& grid = _floorGrid.emplace();
    for (auto* tile : GetGameObject().GetComponentsInChildren<RedecorMaterial>(true)) {
        const float x = tile->GetTransform().Position().x;
        auto column = std::find_if(grid.begin(), grid.end(), [x](const std::vector<RedecorMaterial*>& c) {
            return std::fabs(c.front()->GetTransform().Position().x - x) < 0.1f;
        });
        if (column == grid.end())
            grid.push_back({tile});
        else
            column->push_back(tile);
    }
    for (auto& column : grid)
        std::stable_sort(column.begin(), column.end(), [](const RedecorMaterial* a, const RedecorMaterial* b) {
            return a->GetTransform().Position().z < b->GetTransform().Position().z;
        });
    std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) {
        return a.front()->GetTransform().Position().x < b.front()->GetTransform().Position().x;
    });
    return grid;
}

void RedecorFloor::ApplyLevelStartLibraryObject(LibraryObject& object) {
    _levelStartGuid = object.GuidString();
    auto* library = RecycleLibrary::Instance();
    auto material = library ? library->LoadMaterial(object) : nullptr;
    if (!material) return;
    for (const auto& column : FloorGrid())
        for (auto* tile : column) tile->ApplyMaterial(material);
}

}  // namespace Game
