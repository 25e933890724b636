/*
 * Binds the list of unlock levels to its stored name, which has no leading underscore.
 */
#include "state/OfficeSettings.h"

#include "platform/data/Members.h"

namespace Game {

void OfficeSettings::Describe(Platform::Members<OfficeSettings>& m) {
    m.Field("UserLevelToUnlockRoom", &OfficeSettings::UserLevelToUnlockRoom);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::OfficeSettings);
