#pragma once
// The settings hub's block "_voteSettings": design voting. It declares no member yet, so it keeps
// its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class VoteSettings : public OpenRecord<VoteSettings> {
public:
    static void Describe(Platform::Members<VoteSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::VoteSettings);
