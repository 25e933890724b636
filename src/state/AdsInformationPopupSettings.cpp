#include "state/AdsInformationPopupSettings.h"

namespace Game {

void AdsInformationPopupSettings::Describe(Platform::Members<AdsInformationPopupSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::AdsInformationPopupSettings);
