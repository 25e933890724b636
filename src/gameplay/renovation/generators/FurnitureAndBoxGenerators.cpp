/*
 * Applies two task checks to objects already in the stage: pins are told either way, while
 * hidden-item boxes are touched only when their task is missing.
 */
#include "gameplay/renovation/generators/FurnitureAndBoxGenerators.h"

#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/unpacking/boxes/Box.h"

namespace Game {

void Generator_Furniture::Generate() {
    const bool allowEdit = HasTask(RenovationTaskType::Furniture);
    for (auto* pin : Stage().GetLevelObjects<RenovationPlaceholder>()) pin->SetAllowEdit(allowEdit);
}

void Generator_HiddenStuff::Generate() {
    if (!HasTask(RenovationTaskType::HiddenStuff)) Deactivate(Stage().GetLevelObjects<HiddenStuffBox>());
}

}  // namespace Game
