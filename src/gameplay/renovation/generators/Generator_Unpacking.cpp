#include "gameplay/renovation/generators/Generator_Unpacking.h"

#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "platform/scene/GameObject.h"

namespace Game {

void Generator_Unpacking::Generate() {
    if (Stage().IsLiveOpsLevel()) return;
    bool authored = false;
    for (auto* box : Stage().GetAllComponentsInChildren<UnpackingBox>(false)) {
        box->InitPredefinedBox();
        authored = true;
    }
    if (authored) _stuffGenerated = true;
}

}  // namespace Game
