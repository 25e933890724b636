#pragma once
// The game's switches of its reminders (a block of the settings hub).
#include "platform/data/RecordCodec.h"

namespace Game {

struct LocalNotificationsSettings {
    bool IsRecyclingNotificationsEnabled = false;
    bool IsEnergyNotificationsEnabled = false;

    static void Describe(Platform::Members<LocalNotificationsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LocalNotificationsSettings);
