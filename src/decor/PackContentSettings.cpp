/*
 * Reads pack settings from the current settings hub and falls back to code defaults, catching only
 * InvalidOperationException, so other exceptions still reach the caller.
 */
#include "decor/PackContentSettings.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "state/GameSettings.h"

namespace Game {

PackSettings PackContentSettings::GetPack(InventoryPackType packType) {
    if (auto* hub = GameSettings::NullableInstance()) {
        try {
            return hub->InventorySettings().GetPack(packType);
        } catch (const Platform::InvalidOperationException&) {
            // The block is missing; logged when the hub was read.
        }
    } else {
        Platform::Console::LogError("PackSettings not found for " + InventoryPackTypeInfo::Name(packType) + ": no settings");
    }
    // Reached both without a hub and after the caught exception.
    return PackSettings::CreateDefaultPack(packType);
}

const InventoryPackOpenSettings& PackContentSettings::OpenSettings() {
    // Static because a reference is returned: a plain local would be gone once the call ends.
    static const InventoryPackOpenSettings defaults;
    if (auto* hub = GameSettings::NullableInstance()) {
        try {
            return hub->InventoryPackOpenSettings();
        } catch (const Platform::InvalidOperationException&) {
        }
    }
    return defaults;
}

}  // namespace Game
