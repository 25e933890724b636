#include "gameplay/renovation/generators/Generator_HiddenStuff.h"

#include "gameplay/unpacking/boxes/Box.h"

namespace Game {

void Generator_HiddenStuff::Generate() {
    if (!HasTask(RenovationTaskType::HiddenStuff)) Deactivate(Stage().GetLevelObjects<HiddenStuffBox>());
}

}  // namespace Game
