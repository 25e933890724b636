#pragma once
// The settings hub's block "_cloudSaveSettings": cloud save. It declares no member yet, so it keeps
// its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class CloudSaveSettings : public OpenRecord<CloudSaveSettings> {
public:
    static void Describe(Platform::Members<CloudSaveSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::CloudSaveSettings);
