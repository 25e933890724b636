// The map model's answers about objects, buildings and houses (MapObjectsController's queries).
#include <algorithm>
#include <cmath>
#include <limits>

#include "map/MapObjectsController.h"
#include "platform/core/Console.h"
#include "services/time/DateTimeService.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"

namespace Game {

// Completion is looked up before the record, so a completed object reads as Reconstructed whatever
// state its record holds, or with no record at all.
MapObjectStateType MapObjectsController::GetObjectState(const std::string& objectId) const {
    if (IsObjectCompleted(objectId)) return MapObjectStateType::Reconstructed;
    const auto* record = GetObjectData(objectId);
    return record ? record->StateType : MapObjectStateType::Locked;
}

bool MapObjectsController::IsObjectAvailable(const std::string& objectId) const {
    const auto& objects = _settings.Objects();
    return std::find(objects.begin(), objects.end(), objectId) != objects.end();
}

bool MapObjectsController::IsAllObjectsCompleted() const {
    const auto& objects = _settings.Objects();
    return std::all_of(objects.begin(), objects.end(), [&](const auto& id) { return IsObjectCompleted(id); });
}

// The order of `objects` decides, not the order of the records. Only a record counts here, so an
// id that is completed but has no record is passed over.
std::optional<std::string> MapObjectsController::FirstOrDefaultUnlockedObject(const std::vector<std::string>& objects) const {
    for (const auto& id : objects)
        if (IsObjectUnlocked(id)) return id;
    return std::nullopt;
}

bool MapObjectsController::AnyUnlockedObject(const std::vector<std::string>& objects) const {
    return FirstOrDefaultUnlockedObject(objects).has_value();
}

// Both checks are needed: a missing record alone does not mean locked, because a completed object
// may have none.
std::optional<std::string> MapObjectsController::FirstOrDefaultLockedObject(const std::vector<std::string>& objects) const {
    for (const auto& id : objects)
        if (!IsObjectUnlocked(id) && !IsObjectCompleted(id)) return id;
    return std::nullopt;
}

// Reads the records' own states rather than GetObjectState, so a completed object without a record
// is not listed.
std::vector<std::string> MapObjectsController::GetObjectsAvailableForMissions() const {
    std::vector<std::string> ids;
    for (const auto& [id, record] : _data.Objects)
        if (record.StateType == MapObjectStateType::Reconstructed) ids.push_back(id);
    return ids;
}

const ProductPriceDescriptor* MapObjectsController::GetObjectPriceDescriptor(const std::string& objectId) const {
    // The corrected copy must win over the products block, or the entries with unknown currencies
    // would come back into the price. The pointer refers into the map, so it lasts only while that
    // entry does.
    if (const auto cleaned = _cleanedPrices.find(objectId); cleaned != _cleanedPrices.end()) return &cleaned->second;
    return _products.FindPriceDescriptor(objectId);
}

const MapObjectReconstructionDescriptor* MapObjectsController::GetObjectReconstructionDescriptor(const std::string& objectId) const {
    return _settings.FindReconstructedObject(objectId);
}

// For example, a 30 minute reconstruction started at 12:00 gives 20 minutes at 12:10 and minus 5
// minutes at 12:35; callers must expect the negative value.
Platform::TimeSpan MapObjectsController::GetRemainingReconstructionTime(const std::string& objectId) const {
    const auto* record = GetObjectData(objectId);
    const auto* descriptor = GetObjectReconstructionDescriptor(objectId);
    if (!record || !descriptor) return Platform::TimeSpan::Zero();
    auto* clock = Wendax::Timing::DateTimeService::Instance();
    // Without a time service the platform's own UTC clock is used, so a result is still given.
    const auto now = (clock ? clock->UtcNow() : Platform::DateTime::UtcNow()).Ticks();
    return Platform::TimeSpan(EndTicks(*record, *descriptor) - now);
}

std::int32_t MapObjectsController::GetSkipRenovatePrice(float seconds) const {
    const auto perUnit = _settings.SkipObjectRenovatePrice();
    // Checked before the division below, which would otherwise divide by zero or turn the price
    // negative.
    if (perUnit <= 0) {
        // The exchange sets the flag as it reads it, so repeated price queries log the error once
        // per controller. The flag is mutable because this query is const.
        if (!std::exchange(_skipPriceLogged, true))
            Platform::Console::LogError("_mapSettings._skipObjectRenovatePrice is " + std::to_string(perUnit) +
                                        ": skipping a reconstruction is free.");
        return 0;
    }
    // A started unit is charged in full: with a setting of 60, 90 seconds is 1.5 units and costs
    // 2, while 60 seconds costs 1.
    const float units = std::ceil(seconds / static_cast<float>(perUnit));
    // Written as a negated comparison so that NaN also ends here, along with zero and negative
    // times.
    if (!(units > 0.0f)) return 0;
    // Converting a float beyond the int32 range is undefined, so the limit is tested first. As a
    // float the maximum rounds up to 2147483648, hence >= rather than >.
    return units >= static_cast<float>(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max()
                                                                                  : static_cast<std::int32_t>(units);
}

ResourceValue MapObjectsController::GetResourcePrice(Currency, std::int32_t value) const {
    const auto& convert = _settings.ResourceConvertValue();
    // Multiplied in 64 bits so the product can pass the int32 range before it is clamped: 1000000
    // units at 5000 each make 5000000000, which becomes 2147483647.
    const auto amount = std::clamp<std::int64_t>(std::int64_t{value} * convert.value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max());
    return ResourceValue(convert.currency, static_cast<std::int32_t>(amount));
}

// Buildings and houses.

MapBuildingStateType MapObjectsController::GetBuildingState(const std::string& buildingId) const {
    // As with objects, completion outranks whatever the record says.
    if (IsBuildingCompleted(buildingId)) return MapBuildingStateType::Completed;
    const auto* record = _data.Buildings.TryGetValue(buildingId);
    return record ? record->StateType : MapBuildingStateType::None;
}

bool MapObjectsController::IsDefaultBuilding(const std::string& buildingId) const {
    return buildingId == _settings.DefaultBuilding();
}

std::optional<std::string> MapObjectsController::GetFirstRenovatedBuilding() const {
    for (const auto& [id, record] : _data.Buildings)
        if (!IsDefaultBuilding(id) && record.StateType == MapBuildingStateType::Renovating) return id;
    return std::nullopt;
}

// Runs through all records and overwrites the result, so the latest match stays: with A Renovated,
// B Renovating and C Renovated in that order, the answer is C.
std::optional<std::string> MapObjectsController::LastRenovatedHouse() const {
    std::optional<std::string> last;
    for (const auto& [id, record] : _data.Buildings)
        if (!IsDefaultBuilding(id) && record.StateType == MapBuildingStateType::Renovated) last = id;
    return last;
}

// Goes by the map's houses rather than the records, so a house that was never started counts
// against the result. With no house besides the default building it is true.
bool MapObjectsController::IsAllHousesRenovated() const {
    for (const auto& house : _settings.Houses()) {
        if (IsDefaultBuilding(house.id)) continue;
        const auto* record = _data.Buildings.TryGetValue(house.id);
        if (!record || record->StateType != MapBuildingStateType::Renovated) return false;
    }
    return true;
}

std::vector<std::string> MapObjectsController::GetAllHouses() const {
    std::vector<std::string> ids;
    for (const auto& house : _settings.Houses())
        if (!IsDefaultBuilding(house.id)) ids.push_back(house.id);
    return ids;
}

bool MapObjectsController::IsHouse(const std::string& objectId) const { return GetHouseDescriptor(objectId) != nullptr; }

const MapHouseDescriptor* MapObjectsController::GetHouseDescriptor(const std::string& objectId) const {
    return _settings.FindHouse(objectId);
}

std::string MapObjectsController::GetHouseScene(const std::string& houseId) const {
    const auto* house = GetHouseDescriptor(houseId);
    return house ? house->houseScene : std::string();
}

std::optional<std::string> MapObjectsController::GetHouseId(const std::string& houseScene) const {
    // A house may have an empty scene name, and GetHouseScene returns an empty string for an
    // unknown id; without this check such a value could match a house.
    if (houseScene.empty()) return std::nullopt;
    for (const auto& house : _settings.Houses())
        if (house.houseScene == houseScene) return house.id;
    return std::nullopt;
}

const std::string& MapObjectsController::GetActiveWorldSceneName() const { return _settings.MapScene(); }

std::int32_t MapObjectsController::OfficeUnlockLevel() const { return _settings.OfficeUnlockLevel(); }

bool MapObjectsController::HidePinIfLocked() const { return _settings.HidePinIfLocked(); }

}  // namespace Game
