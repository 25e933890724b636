#include "state/CloudSaveSettings.h"

namespace Game {

void CloudSaveSettings::Describe(Platform::Members<CloudSaveSettings>& m) {
    m.Field("_isEnabled", &CloudSaveSettings::_isEnabled);
    m.Field("_autoLoginAfterLevel", &CloudSaveSettings::_autoLoginAfterLevel);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::CloudSaveSettings);
