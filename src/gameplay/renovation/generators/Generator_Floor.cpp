/*
 * Draws a random floor skin on a fresh generation record and stores its guid under the floor's
 * hash; later loads look that guid up, so the room starts from the same floor. Without a library,
 * a category with objects or a stored guid, the floor simply keeps its look.
 */
#include "gameplay/renovation/generators/Generator_Floor.h"

#include "decor/RecycleLibrary.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "state/Generator_FloorData.h"
#include "state/LevelGenerationData.h"

namespace Game {

void Generator_Floor::Generate() {
    auto* floor = Stage().GetLevelObject<RedecorFloor>();
    if (!floor) return;
    // A floor without tile items has nothing to wear.
    const bool skinned = HasTask(RenovationTaskType::Floor) && !floor->KeepPredefinedFloor && !floor->FloorGrid().empty();
    if (auto* library = skinned ? RecycleLibrary::Instance() : nullptr) {
        const std::int32_t key = IdHash(*floor);
        LibraryObject* skin = nullptr;
        if (GenSave().FreshStart) {
            auto* category = library->GetFloorCategory();
            if (category && !category->Objects().empty()) {
                skin = category->GetRandomObject();
                GenSave().Floors[key].InitialFloor = skin->GuidString();
            }
        } else if (const auto* data = GenSave().Floors.TryGetValue(key); data && data->InitialFloor) {
            skin = library->GetLibraryObject(*data->InitialFloor, false, true);
        }
        if (skin) floor->ApplyLevelStartLibraryObject(*skin);
    }
    // Stands outside the skin branch, so a floor that keeps its predefined look still gets its
    // edit permission.
    floor->SetAllowEdit(HasTask(RenovationTaskType::Floor));
}

}  // namespace Game
