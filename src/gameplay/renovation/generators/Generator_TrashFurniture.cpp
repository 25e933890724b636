#include "gameplay/renovation/generators/Generator_TrashFurniture.h"

#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"

namespace Game {

void Generator_TrashFurniture::Generate() {
    if (HasTask(RenovationTaskType::Trash)) return;
    Deactivate(Stage().GetAllComponentsInChildren<RecyclePlaceholder>(false));
    Deactivate(Stage().GetAllComponentsInChildren<RecycleFurniture>(false));
    Deactivate(Stage().GetAllComponentsInChildren<AnimatedRecycleFurniture>(false));
}

}  // namespace Game
