#pragma once
// Configured 2D views of reward entries, by entity type and id: the asset "EntityViewsLibrary".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/AddressablesSingleton.h"
#include "platform/data/Members.h"
#include "state/EntityType.h"

namespace Game {

/// Elements "_type", "_id", "_entity2DView" (template name). Equal by type and ordinal id.
class EntityViewSettings {
public:
    EntityType Type() const { return _type; }
    const std::string& Id() const { return _id; }
    const std::string& Entity2DView() const { return _entity2DView; }
    friend bool operator==(const EntityViewSettings& a, const EntityViewSettings& b) { return a._type == b._type && a._id == b._id; }
    static void Describe(Platform::Members<EntityViewSettings>& m);

    EntityType _type = EntityType::None;
    std::string _id;
    std::string _entity2DView;
};

struct EntityViewKey {
    EntityType type;
    std::string id;
    friend bool operator==(const EntityViewKey&, const EntityViewKey&) = default;
};
struct EntityViewKeyHash {
    std::size_t operator()(const EntityViewKey& key) const;
};

/// An asset kind of the store, loaded through the asset service under its type name. Main thread.
class EntityViewsLibrary final : public AddressablesSingleton<EntityViewsLibrary> {
public:
    static constexpr const char* AssetTypeName = "EntityViewsLibrary";

    /// Entries are read one by one: one that does not fit is logged with its path and left out.
    EntityViewsLibrary(std::string key, const std::vector<std::uint8_t>& bytes);
    /// The loaded asset (registering the kind first); none when it cannot be loaded (logged).
    static EntityViewsLibrary* Instance();
    static void RegisterAssetType();

    /// The table (type, id) -> settings, built on first use in order; a repeated (type, id)
    /// raises ArgumentException.
    const std::unordered_map<EntityViewKey, const EntityViewSettings*, EntityViewKeyHash>& EntityViews() const;

    std::vector<EntityViewSettings> _entityViewsSettings;

private:
    mutable std::optional<std::unordered_map<EntityViewKey, const EntityViewSettings*, EntityViewKeyHash>> _entityViews;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::EntityViewsLibrary, "Game.EntityViewsLibrary")
