/*
 * Holds the default behaviour of a stage: star rating and showing or hiding by object activation.
 */
#include "game/level/AbstractStage.h"

#include "state/GameSettings.h"

namespace Game {

void AbstractStage::AwakeStage(Level* level) {
    // Stored first, so the hook can already use the level.
    _level = level;
    OnAwakeStage();
}

std::int32_t AbstractStage::QualityStars() const {
    const float quality = QualityPercent();
    // The higher limit is tested first, as quality reaching it normally passes the lower one too.
    if (quality >= static_cast<float>(GameSettings::QualityPercentStars3)) return 3;
    if (quality >= static_cast<float>(GameSettings::QualityPercentStars2)) return 2;
    return 1;
}

void AbstractStage::HideStageContent(bool) { GetGameObject().SetActive(false); }

void AbstractStage::ShowStageContent() { GetGameObject().SetActive(true); }

}  // namespace Game
