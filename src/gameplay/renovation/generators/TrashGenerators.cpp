/*
 * Switches off the trash objects of a room that has nothing to clear and otherwise leaves them as
 * they are; neither generator touches the record.
 */
#include "gameplay/renovation/generators/TrashGenerators.h"

#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"

namespace Game {

void Generator_TrashFurniture::Generate() {
    if (HasTask(RenovationTaskType::Trash)) return;
    Deactivate(Stage().GetAllComponentsInChildren<RecyclePlaceholder>(false));
    Deactivate(Stage().GetAllComponentsInChildren<RecycleFurniture>(false));
    Deactivate(Stage().GetAllComponentsInChildren<AnimatedRecycleFurniture>(false));
}

void Generator_TrashStuff::Generate() {
    // HomeRoom is asked only on a house level; elsewhere room stays null and the Trash task alone
    // decides.
    const auto* room = Stage().IsHouseLevel() ? Stage().HomeRoom() : nullptr;
    const bool finishedRoom = room && room->IsRoomCompleted();
    if (finishedRoom || !HasTask(RenovationTaskType::Trash)) Deactivate(Stage().GetLevelObjects<TrashBox>());
}

}  // namespace Game
