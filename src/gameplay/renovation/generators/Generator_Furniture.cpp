#include "gameplay/renovation/generators/Generator_Furniture.h"

#include "gameplay/customisation/RenovationPlaceholder.h"

namespace Game {

void Generator_Furniture::Generate() {
    const bool allowEdit = HasTask(RenovationTaskType::Furniture);
    for (auto* pin : Stage().GetLevelObjects<RenovationPlaceholder>()) pin->SetAllowEdit(allowEdit);
}

}  // namespace Game
