#pragma once
// The settings hub's block "_backendSettings": the backend client. It declares no member yet, so it
// keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class BackendSettings : public OpenRecord<BackendSettings> {
public:
    static void Describe(Platform::Members<BackendSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::BackendSettings);
