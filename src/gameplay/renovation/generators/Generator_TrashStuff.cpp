#include "gameplay/renovation/generators/Generator_TrashStuff.h"

#include "gameplay/unpacking/boxes/TrashBox.h"

namespace Game {

void Generator_TrashStuff::Generate() {
    const auto* room = Stage().IsHouseLevel() ? Stage().HomeRoom() : nullptr;
    const bool finishedRoom = room && room->IsRoomCompleted();
    if (finishedRoom || !HasTask(RenovationTaskType::Trash)) Deactivate(Stage().GetLevelObjects<TrashBox>());
}

}  // namespace Game
