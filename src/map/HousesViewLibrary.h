#pragma once
// The houses' pictures: resource "HousesViewLibrary", one picture per facade outfit of a house.
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "state/IdLookup.h"

namespace Game {

/// Elements "houseId" (the house scene) and "skinIcons" (sprite names, outfit 1 first).
struct HouseViewDescriptor {
    std::string houseId;
    std::vector<std::string> skinIcons;

    static void Describe(Platform::Members<HouseViewDescriptor>& m);
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class HousesViewLibrary : public Wendax::ScriptableSingleton<HousesViewLibrary> {
public:
    static constexpr const char* ResourceName = "HousesViewLibrary";

    static HousesViewLibrary* Instance();
    /// Member by member: one that does not fit is logged with its path and skipped.
    void ReadAsset(const Platform::JsonValue& document);

    /// The house's descriptor, or null (HouseViewDescriptorsByIds, built on first use; a repeated
    /// id is logged and its first descriptor kept).
    const HouseViewDescriptor* FindDescriptor(const std::string& houseId) const {
        return _byIds.Find(_houseViewDescriptors, houseId, "HousesViewLibrary._houseViewDescriptors");
    }

    static void Describe(Platform::Members<HousesViewLibrary>& m);

    std::vector<HouseViewDescriptor> _houseViewDescriptors;

private:
    IdLookup<HouseViewDescriptor, &HouseViewDescriptor::houseId> _byIds;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::HousesViewLibrary, "Game.HousesViewLibrary")
