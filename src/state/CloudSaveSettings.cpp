/*
 * Binds the cloud-save options to their element names; _triggers is stored as a plain integer,
 * which the accessors read as flags.
 */
#include "state/CloudSaveSettings.h"

namespace Game {

void CloudSaveSettings::Describe(Platform::Members<CloudSaveSettings>& m) {
    m.Field("_isEnabled", &CloudSaveSettings::_isEnabled);
    m.Field("_triggers", &CloudSaveSettings::_triggers);
    m.Field("_autoLoginAfterLevel", &CloudSaveSettings::_autoLoginAfterLevel);
    m.Field("_syncDeltaSeconds", &CloudSaveSettings::_syncDeltaSeconds);
    m.Field("_timer", &CloudSaveSettings::_timer);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::CloudSaveSettings);
