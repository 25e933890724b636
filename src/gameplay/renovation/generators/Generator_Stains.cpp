#include "gameplay/renovation/generators/Generator_Stains.h"

#include "gameplay/renovation/cleaning/RemovableStain.h"

namespace Game {

void Generator_Stains::Generate() {
    if (!HasTask(RenovationTaskType::Stains)) Deactivate(Stage().GetLevelObjects<RemovableStain>());
}

}  // namespace Game
