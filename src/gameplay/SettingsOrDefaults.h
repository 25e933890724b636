#pragma once
// The loaded game settings, or their defaults before any are loaded (objects built in tests or
// before the content).
#include "state/GameSettings.h"

namespace Game {

inline const GameSettings& SettingsOrDefaults() {
    static const GameSettings defaults;
    const GameSettings* settings = GameSettings::NullableInstance();
    return settings ? *settings : defaults;
}

}  // namespace Game
