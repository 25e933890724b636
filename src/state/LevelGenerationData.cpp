/*
 * Lists the elements in which a level's generated content is saved and read back. The strings are
 * the save's keys, so changing one cuts existing saves off from that value.
 */
#include "state/LevelGenerationData.h"

#include "platform/data/Members.h"

namespace Game {

void LevelGenerationData::Describe(Platform::Members<LevelGenerationData>& m) {
    using D = LevelGenerationData;
    // "Stains" holds wall and floor ids together, which is why LevelData clears it for both.
    m.Field("FreshStart", &D::FreshStart)
        .Field("SavedTasks", &D::SavedTasks)
        .Field("Walls", &D::Walls)
        .Field("Floors", &D::Floors)
        .Field("IntDictionary", &D::IntDictionary)
        .Field("TrashFurniture", &D::TrashFurniture)
        .Field("TrashBoxes", &D::TrashBoxes)
        .Field("UnpackingBoxes", &D::UnpackingBoxes)
        .Field("DecorationBoxes", &D::DecorationBoxes)
        .Field("HiddenBoxes", &D::HiddenBoxes)
        .Field("Stains", &D::Stains)
        .Field("DirtyWindowsMode", &D::DirtyWindowsMode)
        .Field("DirtyWindowsModeDecisionMade", &D::DirtyWindowsModeDecisionMade)
        .Field("DirtyWindowsColorTag", &D::DirtyWindowsColorTag);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LevelGenerationData);
