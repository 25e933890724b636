/*
 * Holds the mission descriptors read from a document and finds them by type. ReadAsset fills the
 * vector that owns them; the lookup table is built from it on demand and holds only pointers into
 * it, so a change to the vector must be followed by dropping the table.
 */
#include "economy/MissionsViewLibrary.h"

#include "economy/ContentAssetReading.h"
#include "economy/DescriptorTables.h"

namespace Game {

void MissionViewDescriptor::Describe(Platform::Members<MissionViewDescriptor>& m) {
    using D = MissionViewDescriptor;
    m.Field("missionType", &D::missionType).Field("icon", &D::icon).Field("shortDescription", &D::shortDescription);
}

MissionsViewLibrary* MissionsViewLibrary::Instance() { return ContentAssetReading::LoadLibrary<MissionsViewLibrary>(ResourceName); }

void MissionsViewLibrary::ReadAsset(const Platform::JsonValue& document) {
    _missionViewDescriptors =
        ContentAssetReading::ReadEntries<MissionViewDescriptor>(document, "_missionViewDescriptors", ResourceName);
    // Dropped because its pointers refer to elements of the replaced vector; the next lookup
    // builds it again.
    _byTypes.reset();
}

const std::map<MissionType, const MissionViewDescriptor*>& MissionsViewLibrary::MissionViewDescriptorByTypes() const {
    return DescriptorTables::ByKey(_byTypes, _missionViewDescriptors, &MissionViewDescriptor::missionType);
}

const MissionViewDescriptor& MissionsViewLibrary::GetDescriptor(MissionType type) const {
    const auto& table = MissionViewDescriptorByTypes();
    const auto found = table.find(type);
    // The exception names the type by its number, not by its enumerator.
    if (found == table.end()) throw Platform::KeyNotFoundException::ForKey(std::to_string(static_cast<int>(type)));
    return *found->second;
}

void MissionsViewLibrary::Describe(Platform::Members<MissionsViewLibrary>& m) {
    m.Field("_missionViewDescriptors", &MissionsViewLibrary::_missionViewDescriptors);
}

}  // namespace Game
