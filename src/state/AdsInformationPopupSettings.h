#pragma once
// The settings hub's block "_adsInformationPopupSettings": the ads information popup. It declares
// no member yet, so it keeps its whole document, and remote configuration joins into it (see
// OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class AdsInformationPopupSettings : public OpenRecord<AdsInformationPopupSettings> {
public:
    static void Describe(Platform::Members<AdsInformationPopupSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::AdsInformationPopupSettings);
