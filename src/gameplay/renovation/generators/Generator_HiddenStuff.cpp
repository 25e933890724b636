/*
 * Either switches the hidden-item boxes off and stops, or initialises them, lets the furniture
 * occupy its shelves and turns on the input's invalid-item mode.
 */
#include "gameplay/renovation/generators/Generator_HiddenStuff.h"

#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"

namespace Game {

void Generator_HiddenStuff::Generate() {
    const auto boxes = Stage().GetLevelObjects<HiddenStuffBox>();
    if (!HasTask(RenovationTaskType::HiddenStuff)) {
        Deactivate(boxes);
        return;
    }
    if (!boxes.empty()) {
        for (auto* box : boxes) box->InitBox();
        for (auto* furniture : Stage().GetAllComponentsInChildren<Furniture>(false)) furniture->OccupyShelfs();
    }
    // Also reached when the stage has no boxes, since the mode depends on the task alone; a stage
    // without a level or input skips it.
    if (auto* level = Stage().GetLevel())
        if (auto* input = level->UserInput()) input->SetEnableInvalidStuffMode(true);
}

std::vector<GridShelf*> Generator_HiddenStuff::GetPossibleShelfsForTrashStuff() const {
    return Stage().GetAllComponentsInChildren<GridShelf>(false);
}

}  // namespace Game
