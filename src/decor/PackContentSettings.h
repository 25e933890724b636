#pragma once
// The settings the pack draws read from the current settings hub, with the code defaults when the
// hub or its block is missing (logged), so a draw never fails for want of settings.
#include "state/InventorySettings.h"

namespace Game {

class PackContentSettings {
public:
    /// The hub's entry of that type; the 5-item default for an unknown type or without a hub.
    static PackSettings GetPack(InventoryPackType packType);
    /// The hub's block, or the code defaults.
    static const InventoryPackOpenSettings& OpenSettings();
};

}  // namespace Game
