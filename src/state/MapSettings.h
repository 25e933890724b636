#pragma once
// The settings hub's block "_mapSettings": the city map. It declares no member yet, so it keeps its
// whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class MapSettings : public OpenRecord<MapSettings> {
public:
    static void Describe(Platform::Members<MapSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::MapSettings);
