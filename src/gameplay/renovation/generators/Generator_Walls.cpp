#include "gameplay/renovation/generators/Generator_Walls.h"

#include "gameplay/customisation/RedecorWall.h"

namespace Game {

void Generator_Walls::Generate() {
    auto* wall = Stage().GetLevelObject<RedecorWall>();
    if (!wall) return;
    wall->SetAllowEdit(HasTask(RenovationTaskType::Wall_Paint | RenovationTaskType::Wall_Wallpaper));
}

}  // namespace Game
