#include "state/AdsInformationPopupSaveData.h"

namespace Game {

void AdsInformationPopupSaveData::Describe(Platform::Members<AdsInformationPopupSaveData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::AdsInformationPopupSaveData);
