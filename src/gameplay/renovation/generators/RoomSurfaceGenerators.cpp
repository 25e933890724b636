/*
 * Settles from the level's task flags whether walls and floor can be edited and stains appear,
 * without reading or writing the record.
 */
#include "gameplay/renovation/generators/RoomSurfaceGenerators.h"

#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"

namespace Game {

void Generator_Walls::Generate() {
    auto* wall = Stage().GetLevelObject<RedecorWall>();
    if (!wall) return;
    // The flag is written both ways, so an earlier setting on the wall does not survive.
    wall->SetAllowEdit(HasTask(RenovationTaskType::Wall_Paint | RenovationTaskType::Wall_Wallpaper));
}

void Generator_Floor::Generate() {
    auto* floor = Stage().GetLevelObject<RedecorFloor>();
    if (!floor) return;
    floor->SetAllowEdit(HasTask(RenovationTaskType::Floor));
}

void Generator_Stains::Generate() {
    if (!HasTask(RenovationTaskType::Stains)) Deactivate(Stage().GetLevelObjects<RemovableStain>());
}

}  // namespace Game
