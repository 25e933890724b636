#pragma once
// The player save's element "ProfileData": the player's profile. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class ProfileData : public OpenRecord<ProfileData> {
public:
    static void Describe(Platform::Members<ProfileData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProfileData);
