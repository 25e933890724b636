/*
 * Binds the start-up sign-in options to their element names; the strings are the stored format, so
 * renaming one breaks existing settings.
 */
#include "state/BackendSettings.h"

namespace Game {

void BackendSettings::Describe(Platform::Members<BackendSettings>& m) {
    m.Field("_dependsOnCloudSave", &BackendSettings::_dependsOnCloudSave);
    m.Field("_dependsOnRoomDesigns", &BackendSettings::_dependsOnRoomDesigns);
    m.Field("_startupConnectionMode", &BackendSettings::_startupConnectionMode);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::BackendSettings);
