#pragma once
// Reward entities: a reward definition turned into an object that presents and grants itself.
// Made by EntitiesHelper, owned by the caller; plain objects without state beyond construction,
// so granting twice grants twice. Give may only be called while the game layer exists.
//
// Sections: the interface and details, SimpleEntity and its kinds, the kinds of their own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/EntityAnalyticsData.h"
#include "economy/IInventory.h"
#include "state/Currency.h"
#include "state/EntityType.h"
#include "state/InventoryPackType.h"

namespace Platform {
class Transform;
}

namespace Game {

class EntityView;
class LibraryObject;

/// Extra presentation data of an entity.
class EntityDetails {
public:
    virtual ~EntityDetails() = default;
};

class EntityDescriptionDetails final : public EntityDetails {
public:
    explicit EntityDescriptionDetails(std::string key) : descriptionKey(std::move(key)) {}
    std::string descriptionKey;
};

enum class EnergyType : std::int32_t { None = 0, Limited = 1, Unlimited = 2 };

class IEntity {
public:
    virtual ~IEntity() = default;
    virtual EntityType Type() const = 0;
    /// The shared view of the reward (never owned by the entity); null while views are not built.
    virtual EntityView* View() const = 0;
    virtual std::shared_ptr<EntityDetails> Details() const = 0;
    virtual void SetDetails(std::shared_ptr<EntityDetails> details) = 0;
    /// Short text of the amount, or none.
    virtual std::optional<std::string> Description() const = 0;
    virtual std::int32_t Amount() const = 0;
    /// Analytics name, or none.
    virtual std::optional<std::string> Name() const = 0;
    /// Grants the reward. `rewardSource`: where granted currency flies to the HUD from (may be null).
    virtual void Give(const EntityAnalyticsData* analyticsData, Platform::Transform* rewardSource) = 0;
};

/// The presentation members every kind stores.
class EntityBase : public IEntity {
public:
    EntityView* View() const override { return _view; }
    std::shared_ptr<EntityDetails> Details() const override { return _details; }
    void SetDetails(std::shared_ptr<EntityDetails> details) override { _details = std::move(details); }
    std::optional<std::string> Description() const override { return _description; }
    std::int32_t Amount() const override { return _amount; }
    std::optional<std::string> Name() const override { return _name; }

protected:
    EntityBase(std::int32_t amount, EntityView* view) : _view(view), _amount(amount) {}

    EntityView* _view = nullptr;
    std::shared_ptr<EntityDetails> _details;
    std::optional<std::string> _description;
    std::int32_t _amount = 0;
    std::optional<std::string> _name;
};

/// An id, an amount and a view; grants nothing itself.
class SimpleEntity : public EntityBase {
public:
    SimpleEntity(std::string id, std::int32_t amount, EntityView* view) : EntityBase(amount, view), Id(std::move(id)) {}
    EntityType Type() const override { return EntityType::None; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override {}

    const std::string Id;

protected:
    void SetName(std::string name) { _name = std::move(name); }
};

/// Unlocks the avatar of the id in the profile; amount 1.
class AvatarEntity final : public SimpleEntity {
public:
    AvatarEntity(std::string id, EntityView* view) : SimpleEntity(std::move(id), 1, view) {}
    EntityType Type() const override { return EntityType::Avatar; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
    /// The profile has not unlocked that avatar yet (true without a profile).
    static bool IsAvailable(const std::string& id);
};

class ChestEntity final : public SimpleEntity {
public:
    ChestEntity(std::string id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::Chest; }
};

/// Adds the decoration slot of the id's guid hash to the inventory.
class DecorationItemEntity final : public SimpleEntity {
public:
    DecorationItemEntity(std::string id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::DecorationItem; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
    /// The small-item library's slot of the id, or null.
    std::shared_ptr<const Game::DecorationSlot> DecorationSlot;
};

/// Adds the furniture of the id's guid hash to the inventory.
class FurnitureEntity final : public SimpleEntity {
public:
    FurnitureEntity(std::string id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::Furniture; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
    /// The catalogue object of the id, or null.
    const LibraryObject* FurnitureObject = nullptr;
};

class MapObjectEntity final : public SimpleEntity {
public:
    MapObjectEntity(std::string id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::MapObject; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
};

class MapObjectRenovationEntity final : public SimpleEntity {
public:
    MapObjectRenovationEntity(std::string id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::MapObjectRenovation; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
};

/// Presents a renovation mechanic; amount 1, grants nothing.
class MechanicsEntity final : public SimpleEntity {
public:
    MechanicsEntity(std::string id, EntityView* view) : SimpleEntity(std::move(id), 1, view) {}
    EntityType Type() const override { return EntityType::Mechanic; }
};

class MissionEntity final : public SimpleEntity {
public:
    MissionEntity(std::string id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::Mission; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
};

class RecyclingObjectEntity final : public SimpleEntity {
public:
    RecyclingObjectEntity(std::string id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::RecyclingObject; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
};

/// Adds the amount to a currency and moves the HUD counter.
class ResourceEntity final : public EntityBase {
public:
    ResourceEntity(Currency resourceType, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::Resource; }
    /// Requires `analyticsData` (its placement goes with the change): ArgumentNullException otherwise.
    void Give(const EntityAnalyticsData* analyticsData, Platform::Transform* rewardSource) override;
    const Currency ResourceType;
};

/// Adds XP to the player's progress.
class ExperienceEntity final : public EntityBase {
public:
    ExperienceEntity(std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::Experience; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
};

/// Adds `Amount` unopened packs and reports them ("box_buy") when given a context.
class ItemsPackEntity final : public EntityBase {
public:
    ItemsPackEntity(const std::string& id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::ItemsPack; }
    void Give(const EntityAnalyticsData* analyticsData, Platform::Transform*) override;
    const InventoryPackType PackType;
};

/// Every slot of a decoration pack; the amount is the pack's slot count.
class DecorationItemsBundleEntity final : public EntityBase {
public:
    explicit DecorationItemsBundleEntity(const std::string& id);
    EntityType Type() const override { return EntityType::DecorationItemsBundle; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
    const std::optional<ContentPack> Pack;
};

/// Every object of a furniture pack; the amount is the pack's object count.
class FurnitureItemsBundleEntity final : public EntityBase {
public:
    explicit FurnitureItemsBundleEntity(const std::string& id);
    EntityType Type() const override { return EntityType::FurnitureItemsBundle; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
    const std::optional<ContentPack> Pack;
};

/// Unlimited minutes or limited energy, by the id.
class EnergyEntity final : public EntityBase {
public:
    EnergyEntity(const std::string& id, std::int32_t amount, EntityView* view);
    EntityType Type() const override { return EntityType::Energy; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override;
    const Game::EnergyType EnergyType;
};

/// An information-only entry; amount 0.
class InfoEntity final : public EntityBase {
public:
    explicit InfoEntity(EntityView* view) : EntityBase(0, view) {}
    EntityType Type() const override { return EntityType::Info; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override {}
    void SetName(std::optional<std::string> name) { _name = std::move(name); }
};

/// The cup of a level result, built around a cup view; amount 0.
class CupEntity final : public EntityBase {
public:
    explicit CupEntity(EntityView* view) : EntityBase(0, view) {}
    EntityType Type() const override { return EntityType::Cup; }
    void Give(const EntityAnalyticsData*, Platform::Transform*) override {}
};

}  // namespace Game
