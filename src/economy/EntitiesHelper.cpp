/*
 * Turns reward settings into reward entities. GetEntity fetches the view, lets Build choose the
 * class by reward type and then attaches the description. A sequence leads back into GetEntity
 * with its first available reward, so the caller receives that reward's own entity and not one
 * that stands for the sequence.
 */
#include "economy/EntitiesHelper.h"

#include "economy/EntityViewsHandler.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

std::unique_ptr<IEntity> Build(const RewardSettings& settings, EntityView* view) {
    const auto& id = settings.Id();
    const auto value = settings.Value();
    switch (settings.RewardType()) {
        case EntityType::Resource:
            // Only defined members parse: "7" or a name of no currency grant gems.
            return std::make_unique<ResourceEntity>(CurrencyInfo::ParseDefined(id).value_or(Currency::Gems), value, view);
        case EntityType::Experience: return std::make_unique<ExperienceEntity>(value, view);
        case EntityType::Mechanic: return std::make_unique<MechanicsEntity>(id, view);
        case EntityType::Furniture: return std::make_unique<FurnitureEntity>(id, value, view);
        case EntityType::RecyclingObject: return std::make_unique<RecyclingObjectEntity>(id, value, view);
        case EntityType::Mission: return std::make_unique<MissionEntity>(id, value, view);
        case EntityType::MapObject: return std::make_unique<MapObjectEntity>(id, value, view);
        case EntityType::MapObjectRenovation: return std::make_unique<MapObjectRenovationEntity>(id, value, view);
        case EntityType::Chest: return std::make_unique<ChestEntity>(id, value, view);
        case EntityType::ItemsPack: return std::make_unique<ItemsPackEntity>(id, value, view);
        // Bundles take neither value nor view: their amount comes from the pack the id names, and
        // their view stays null.
        case EntityType::DecorationItemsBundle: return std::make_unique<DecorationItemsBundleEntity>(id);
        case EntityType::DecorationItem: return std::make_unique<DecorationItemEntity>(id, value, view);
        case EntityType::FurnitureItemsBundle: return std::make_unique<FurnitureItemsBundleEntity>(id);
        case EntityType::Avatar: return std::make_unique<AvatarEntity>(id, view);
        case EntityType::Energy: return std::make_unique<EnergyEntity>(id, value, view);
        case EntityType::Info: return EntitiesHelper::GetInfoRewardEntity(id, view);
        // The view fetched for the sequence is not passed on; the chosen reward gets its own
        // through GetEntity.
        case EntityType::SequenceRewards: return EntitiesHelper::GetSequenceRewardsEntity(id);
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<IEntity> EntitiesHelper::GetEntity(const RewardSettings& rewardSettings) {
    EntityView* view = EntityViewsHandler::Instance().GetEntityView(rewardSettings.RewardType(), rewardSettings.Id(), rewardSettings.Value());
    auto entity = Build(rewardSettings, view);
    // For a sequence, the chosen reward has already received its own description in the inner
    // call, and a key on the sequence itself replaces it here.
    if (entity)
        if (const auto* key = rewardSettings.DescriptionKey()) entity->SetDetails(std::make_shared<EntityDescriptionDetails>(*key));
    return entity;
}

std::unique_ptr<InfoEntity> EntitiesHelper::GetInfoRewardEntity(const std::string&, EntityView* entityView) {
    return std::make_unique<InfoEntity>(entityView);
}

std::unique_ptr<IEntity> EntitiesHelper::GetSequenceRewardsEntity(const std::string& sequenceId) {
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return nullptr;
    const SequenceRewardsSettings* sequence = nullptr;
    try {
        sequence = hub->RewardsSettings().FindSequence(sequenceId);
    } catch (const Platform::InvalidOperationException&) {
        return nullptr;  // the block is missing; logged when the hub was read
    }
    if (!sequence) return nullptr;
    // Order matters: with an unlocked avatar first and a resource second, the resource is
    // returned. Only avatars can be skipped, so nothing listed after another type is reached, and
    // the first match ends the search even if GetEntity returns null for it.
    for (const auto& reward : sequence->Rewards())
        if (IsEntityAvailable(reward.RewardType(), reward.Id())) return GetEntity(reward);
    return nullptr;
}

bool EntitiesHelper::IsEntityAvailable(EntityType rewardType, const std::string& id) {
    // The profile is consulted for avatars alone, because the comparison short-circuits for other
    // types.
    return rewardType != EntityType::Avatar || AvatarEntity::IsAvailable(id);
}

}  // namespace Game
