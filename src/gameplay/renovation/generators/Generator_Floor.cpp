#include "gameplay/renovation/generators/Generator_Floor.h"

#include "gameplay/customisation/RedecorFloor.h"

namespace Game {

void Generator_Floor::Generate() {
    auto* floor = Stage().GetLevelObject<RedecorFloor>();
    if (!floor) return;
    floor->SetAllowEdit(HasTask(RenovationTaskType::Floor));
}

}  // namespace Game
