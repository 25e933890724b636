/*
 * Builds reward objects and carries out their grants. Constructors settle what is known up front,
 * such as the analytics name, the parsed type and catalogue lookups, and Give then hands the grant
 * to a game service fetched through EconomyLinks at that moment. An absent service skips its part
 * of the grant without an error, whereas currency goes to the player save and throws when there is
 * none. Id strings are parsed, hashed or passed on as they are, depending on the kind.
 */
#include "economy/Entities.h"

#include <cctype>

#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "economy/ProgressController.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/core/Errors.h"
#include "platform/scene/Transform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/EnumNames.h"
#include "state/HashedString.h"
#include "ui/kit/AANotationNumberFormatter.h"

namespace Game {

namespace {

constexpr float CounterAnimationSeconds = 1.5f;

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string AmountText(std::int32_t amount) { return Wendax::UI::AANotationNumberFormatter::Default().FormatNumber(amount, 1); }

// The guid hash that keys inventory entries (0 for an empty id).
std::int32_t GuidHash(const std::string& id) { return id.empty() ? 0 : HashedString::Compute(id); }

// Energy ids are parsed with this table and analytics names are made from it, so changing a
// spelling here affects both.
constexpr EnumNames::Table<EnergyType, 3> EnergyTypeNames{{
    {EnergyType::None, "None"},
    {EnergyType::Limited, "Limited"},
    {EnergyType::Unlimited, "Unlimited"},
}};

std::optional<ContentPack> DecorationPackOf(const std::string& id) {
    auto* catalogue = EconomyLinks::Catalogue();
    return catalogue ? catalogue->GetDecorationsPack(id) : std::nullopt;
}

std::optional<ContentPack> FurniturePackOf(const std::string& id) {
    auto* catalogue = EconomyLinks::Catalogue();
    return catalogue ? catalogue->GetRedecorPack(id) : std::nullopt;
}

std::int32_t PackSize(const std::optional<ContentPack>& pack) {
    return pack ? static_cast<std::int32_t>(pack->Items.size()) : 0;
}

}  // namespace

void AvatarEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (auto* avatars = EconomyLinks::Avatars()) avatars->UnlockAvatar(Id);
}

bool AvatarEntity::IsAvailable(const std::string& id) {
    auto* avatars = EconomyLinks::Avatars();
    // Without a profile the avatar counts as available, so a reward sequence can still offer it,
    // although Give would then unlock nothing.
    return !avatars || !avatars->IsAvatarUnlocked(id);
}

ChestEntity::ChestEntity(std::string id, std::int32_t amount, EntityView* view) : SimpleEntity(std::move(id), amount, view) {
    // Uses the member Id, since the parameter id was moved into the base and no longer holds the
    // text. The other constructors that take id by value do the same.
    SetName("chest_" + Id);
}

DecorationItemEntity::DecorationItemEntity(std::string id, std::int32_t amount, EntityView* view)
    : SimpleEntity(std::move(id), amount, view) {
    SetName("decoration_item_" + Id);
    if (auto* catalogue = EconomyLinks::Catalogue()) DecorationSlot = catalogue->GetDecorationSlot(GuidHash(Id));
}

void DecorationItemEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    // An empty id hashes to 0, so without this check the grant would add a slot under key 0.
    if (Id.empty()) return;
    if (auto* inventory = EconomyLinks::Inventory()) inventory->AddDecorSlot(GuidHash(Id), 0, true);
}

FurnitureEntity::FurnitureEntity(std::string id, std::int32_t amount, EntityView* view) : SimpleEntity(std::move(id), amount, view) {
    SetName("furniture_" + Id);
    // The catalogue is asked by the plain id here, while Give addresses the inventory by the id's
    // hash. Decorations use the hash for both.
    if (auto* catalogue = EconomyLinks::Catalogue()) FurnitureObject = catalogue->GetFurnitureObject(Id);
}

void FurnitureEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (Id.empty()) return;
    if (auto* inventory = EconomyLinks::Inventory()) inventory->AddFurniture(GuidHash(Id), true);
}

MapObjectEntity::MapObjectEntity(std::string id, std::int32_t amount, EntityView* view) : SimpleEntity(std::move(id), amount, view) {
    SetName("map_object_" + Id);
}

void MapObjectEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (auto* map = EconomyLinks::MapObjects()) map->TryUnlockObject(Id);
}

MapObjectRenovationEntity::MapObjectRenovationEntity(std::string id, std::int32_t amount, EntityView* view)
    : SimpleEntity(std::move(id), amount, view) {
    SetName("map_object_renovation_" + Id);
}

void MapObjectRenovationEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (auto* map = EconomyLinks::MapObjects()) map->TryCompleteObjectReconstruction(Id);
}

MissionEntity::MissionEntity(std::string id, std::int32_t amount, EntityView* view) : SimpleEntity(std::move(id), amount, view) {
    SetName("mission_" + Id);
}

void MissionEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (auto* missions = EconomyLinks::Missions()) missions->TryUnlockMission(Id);
}

RecyclingObjectEntity::RecyclingObjectEntity(std::string id, std::int32_t amount, EntityView* view)
    : SimpleEntity(std::move(id), amount, view) {
    SetName("recycling_object_" + Id);
}

void RecyclingObjectEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (auto* recycling = EconomyLinks::Recycling()) recycling->UnlockRecyclingObject(Id);
}

ResourceEntity::ResourceEntity(Currency resourceType, std::int32_t amount, EntityView* view)
    : EntityBase(amount, view), ResourceType(resourceType) {
    _name = "resource_" + Lower(CurrencyInfo::Name(resourceType));
    _description = AmountText(amount);
}

void ResourceEntity::Give(const EntityAnalyticsData* analyticsData, Platform::Transform* rewardSource) {
    // Both checks come before the balance changes, so a grant that throws has granted nothing.
    if (!analyticsData) throw Platform::ArgumentNullException("analyticsData");
    auto* save = Wendax::WenGameSaveData::Instance();
    if (!save) throw Platform::InvalidOperationException("There is no player save to grant the reward to.");
    const auto index = static_cast<std::int32_t>(ResourceType);
    save->ChangeCurrency(index, _amount, analyticsData->placement);
    auto* hud = EconomyLinks::Hud();
    // The save is already changed at this point. What follows only concerns the display, so a
    // missing HUD or counter does not undo the grant.
    if (!hud || !hud->HasCurrencyControl(ResourceType)) return;
    if (rewardSource) {
        // Captures the index alone and looks the save up again on every call, so the callback
        // depends neither on this entity nor on a stored save pointer. It yields 0 when no save
        // exists.
        auto balance = [index] {
            auto* current = Wendax::WenGameSaveData::Instance();
            return current ? current->GetCurrency(index) : 0;
        };
        hud->SetCurrencyWithFx(ResourceType, _amount, balance, rewardSource->Position(), CounterAnimationSeconds);
    } else {
        // With no source position there is nowhere to fly from, so the counter is given the
        // balance read back after the change, not the amount granted.
        hud->SetCurrency(ResourceType, save->GetCurrency(index), CounterAnimationSeconds);
    }
}

ExperienceEntity::ExperienceEntity(std::int32_t amount, EntityView* view) : EntityBase(amount, view) {
    // The amount is part of the name: 50 XP is reported as "experience_50".
    _name = "experience_" + std::to_string(amount);
}

void ExperienceEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (auto* progress = EconomyLinks::Progress()) progress->ChangeXp(_amount, false);
}

// An id that names no defined pack type becomes None, which makes Give return before adding or
// reporting anything. The name still carries the id as it was given.
ItemsPackEntity::ItemsPackEntity(const std::string& id, std::int32_t amount, EntityView* view)
    : EntityBase(amount, view), PackType(InventoryPackTypeInfo::ParseDefined(id).value_or(InventoryPackType::None)) {
    _name = "items_pack_" + id;
    _description = AmountText(amount);
}

void ItemsPackEntity::Give(const EntityAnalyticsData* analyticsData, Platform::Transform*) {
    if (PackType == InventoryPackType::None) return;
    // Each call adds one pack, so an amount of 3 makes three calls.
    if (auto* inventory = EconomyLinks::Inventory())
        for (std::int32_t i = 0; i < _amount; ++i) inventory->AddPack(PackType);
    // The packs are added by now; a missing context only leaves out the event.
    if (!analyticsData) return;
    const std::string rarity = Lower(InventoryPackTypeInfo::Name(PackType));
    // Searches the lowercased type name, so the fragments must stay lowercase to match. The whole
    // name is sent as the rarity, and a name with neither fragment falls in the group "None".
    const char* group = rarity.find("decor_") != std::string::npos       ? "Decor"
                        : rarity.find("furniture_") != std::string::npos ? "Furniture"
                                                                          : "None";
    Platform::JsonValue data = {{"pack_type", group}, {"rarity", rarity}, {"count", _amount}};
    // Extras are merged last, so an extra key "count" replaces the value set above. An extra that
    // is not an object is ignored.
    if (analyticsData->extra && analyticsData->extra->is_object())
        for (const auto& [key, value] : analyticsData->extra->items()) data[key] = value;
    Wendax::Analytics::AnalyticsHelper::TrackItemsPackPurchased(data, analyticsData->placement);
}

DecorationItemsBundleEntity::DecorationItemsBundleEntity(const std::string& id)
    : EntityBase(0, nullptr), Pack(DecorationPackOf(id)) {
    // The base is constructed before Pack, so the amount starts at 0 and can only be set here. A
    // pack of 5 items gives 5, and an unknown id leaves 0.
    _amount = PackSize(Pack);
    _name = "decoration_items_" + id;
}

void DecorationItemsBundleEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    // Uses the pack found at construction and does not ask the catalogue again, so an entity built
    // before the catalogue was there grants nothing later either.
    if (!Pack) return;
    if (auto* inventory = EconomyLinks::Inventory()) inventory->AddDecorSlotsFromPack(*Pack);
}

FurnitureItemsBundleEntity::FurnitureItemsBundleEntity(const std::string& id)
    : EntityBase(0, nullptr), Pack(FurniturePackOf(id)) {
    _amount = PackSize(Pack);
    _name = "furniture_items_" + id;
}

void FurnitureItemsBundleEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    if (!Pack) return;
    if (auto* inventory = EconomyLinks::Inventory()) inventory->AddFurnitureFromPack(*Pack);
}

// An unknown id becomes None: the entity is still built, under the name "energy_none", but Give
// changes nothing.
EnergyEntity::EnergyEntity(const std::string& id, std::int32_t amount, EntityView* view)
    : EntityBase(amount, view), EnergyType(EnumNames::ParseDefined(EnergyTypeNames, id).value_or(EnergyType::None)) {
    _name = "energy_" + Lower(EnumNames::Name(EnergyTypeNames, EnergyType));
}

void EnergyEntity::Give(const EntityAnalyticsData*, Platform::Transform*) {
    auto* energy = EconomyLinks::Energy();
    if (!energy) return;
    // Before "::" only types and namespaces are looked up, so EnergyType::Unlimited means the enum
    // although a member has the same name. The amount counts as minutes here and as energy points
    // in the other branch.
    if (EnergyType == EnergyType::Unlimited)
        energy->SetEnergyUnlimited(_amount);
    else if (EnergyType == EnergyType::Limited)
        energy->ChangeEnergy(_amount);
}

}  // namespace Game
