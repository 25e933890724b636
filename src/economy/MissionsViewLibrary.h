#pragma once
// The mission kinds' looks: resource "MissionsViewLibrary".
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "state/MissionsData.h"

namespace Game {

/// Elements "missionType", "icon" (sprite name; also the map's mission pin) and
/// "shortDescription" (localization key).
struct MissionViewDescriptor {
    MissionType missionType = MissionType::None;
    std::string icon;
    std::string shortDescription;

    static void Describe(Platform::Members<MissionViewDescriptor>& m);
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class MissionsViewLibrary : public Wendax::ScriptableSingleton<MissionsViewLibrary> {
public:
    static constexpr const char* ResourceName = "MissionsViewLibrary";

    static MissionsViewLibrary* Instance();
    /// Entry by entry: one that does not fit is logged with its path and left out.
    void ReadAsset(const Platform::JsonValue& document);

    /// The descriptors by mission type, filled in order on first use and kept.
    /// DuplicateKeyException when two descriptors have one type.
    const std::map<MissionType, const MissionViewDescriptor*>& MissionViewDescriptorByTypes() const;
    /// The type's descriptor; KeyNotFoundException for a type without one.
    const MissionViewDescriptor& GetDescriptor(MissionType type) const;

    static void Describe(Platform::Members<MissionsViewLibrary>& m);

    std::vector<MissionViewDescriptor> _missionViewDescriptors;

private:
    mutable std::optional<std::map<MissionType, const MissionViewDescriptor*>> _byTypes;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::MissionsViewLibrary, "Game.MissionsViewLibrary")
