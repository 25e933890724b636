#pragma once
// Energy pictures by amount: resource "EnergyLibrary".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/ui/Sprite.h"

namespace Game {

/// Elements "_amountLimit", "_view" (sprite name), "_view3DObject" (template name).
class EnergyViewSettings {
public:
    std::int32_t AmountLimit() const { return _amountLimit; }
    const std::string& View() const { return _view; }
    const std::string& View3DObject() const { return _view3DObject; }
    static void Describe(Platform::Members<EnergyViewSettings>& m);

    std::int32_t _amountLimit = 0;
    std::string _view;
    std::string _view3DObject;
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class EnergyLibrary : public Wendax::ScriptableSingleton<EnergyLibrary> {
public:
    static constexpr const char* ResourceName = "EnergyLibrary";

    static EnergyLibrary* Instance();
    /// Member by member: one that does not fit is logged with its path and skipped.
    void ReadAsset(const Platform::JsonValue& document);

    /// The entry with the largest limit not above `amount`; null when every limit is above it.
    /// The lookup is built on first use; a repeated limit raises ArgumentException.
    const EnergyViewSettings* GetViewSettingsByAmount(std::int32_t amount) const;
    /// The first entry, or null.
    const EnergyViewSettings* GetDefaultViewSettings() const;

    static void Describe(Platform::Members<EnergyLibrary>& m);

    std::vector<EnergyViewSettings> _viewSettings;

private:
    mutable std::optional<std::map<std::int32_t, std::size_t>> _byAmountLimit;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::EnergyLibrary, "Game.EnergyLibrary")
