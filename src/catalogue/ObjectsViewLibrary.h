#pragma once
// The catalogue's look of each object tier: resource "ObjectsViewLibrary".
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/math/Color.h"
#include "state/DecorTypes.h"

namespace Game {

/// Elements "tier", "color" and "name".
struct ObjectTierViewSettings {
    RedecorObjectTier tier = RedecorObjectTier::Tier1;
    Platform::Color color = Platform::Color::white;
    std::string name;

    static void Describe(Platform::Members<ObjectTierViewSettings>& m);
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class ObjectsViewLibrary : public Wendax::ScriptableSingleton<ObjectsViewLibrary> {
public:
    static constexpr const char* ResourceName = "ObjectsViewLibrary";

    static ObjectsViewLibrary* Instance();
    /// Entry by entry: one that does not fit is logged with its path and left out.
    void ReadAsset(const Platform::JsonValue& document);

    /// The settings by tier, built on first use and kept; of two records of one tier the first
    /// counts.
    const std::map<RedecorObjectTier, const ObjectTierViewSettings*>& PatternColorsByTier() const;

    static void Describe(Platform::Members<ObjectsViewLibrary>& m);

    std::vector<ObjectTierViewSettings> _tierViewSettings;

private:
    mutable std::optional<std::map<RedecorObjectTier, const ObjectTierViewSettings*>> _viewSettingsByTier;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ObjectsViewLibrary, "Game.ObjectsViewLibrary")
