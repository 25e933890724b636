/*
 * Switches its object off while the generators run and on again before the stage lists its active
 * objects, then hides it until its phase opens.
 */
#include "gameplay/renovation/stage/ActivateAfterFloorAndWalls.h"

#include "platform/scene/GameObject.h"

namespace Game {

void ActivateAfterFloorAndWalls::InitBeforeGeneration() { GetGameObject().SetActive(false); }
void ActivateAfterFloorAndWalls::InitAfterGeneration() { GetGameObject().SetActive(true); }
void ActivateAfterFloorAndWalls::OnRunRenovationStage() { GetGameObject().SetActive(false); }
void ActivateAfterFloorAndWalls::Activate() { GetGameObject().SetActive(true); }

}  // namespace Game
