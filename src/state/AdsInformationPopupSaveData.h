#pragma once
// The player save's element "AdsInformationPopupSaveData": the ads information popup. It declares
// no member yet, so it keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class AdsInformationPopupSaveData : public OpenRecord<AdsInformationPopupSaveData> {
public:
    static void Describe(Platform::Members<AdsInformationPopupSaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::AdsInformationPopupSaveData);
