#pragma once
// The settings hub's block "_resourcesSettings": resources. It declares no member yet, so it keeps
// its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class ResourcesSettings : public OpenRecord<ResourcesSettings> {
public:
    static void Describe(Platform::Members<ResourcesSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ResourcesSettings);
