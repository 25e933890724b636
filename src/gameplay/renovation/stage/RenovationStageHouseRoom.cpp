/*
 * Works out how far the player has got with a home room and stores it in the stage's progress
 * fields. The decoration object supplies its own figures and stays out of the step ratio, which is
 * summed from the other counted objects.
 */
#include <algorithm>

#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"

namespace Game {

void RenovationStage::RecalculateHomeRoomProgress(bool allowHouseEdit) {
    if (!allowHouseEdit) {
        _homeRoomProgress = 1;
        _completedDecorationBoxes = 3;
        return;
    }
    std::int64_t steps = 0, done = 0;
    for (const auto& list : _userControlObjects)
        for (auto* object : list) {
            if (auto* decoration = dynamic_cast<IHouseRoomDecoration*>(object)) {
                _completedDecorationBoxes = decoration->GetCompletedBoxesCount();
                _homeRoomDecorationProgress = decoration->DecorationProgress();
                _homeRoomExtraDecorationProgress = decoration->DecorationExtraProgress();
                continue;
            }
            if (auto* pin = dynamic_cast<RenovationPlaceholder*>(object); pin && pin->HasPredefinedObject) continue;
            steps += object->StepsCount();
            // Surplus steps are cut off per object: 6 done of 4 and 3 of 6 count as 7 of 10, so
            // 0.7.
            done += std::min(object->StepsCount(), object->CompletedStepsCount());
        }
    // A room with nothing to count has nothing left to do.
    _homeRoomProgress = steps > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(steps)) : 1.0f;
}

}  // namespace Game
