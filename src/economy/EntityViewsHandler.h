#pragma once
// The process-wide cache of entity views: one view per reward look.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "state/EntityType.h"

namespace Game {

class EntityView;

/// Views are never removed; a cached entry may be empty (the look has no view). Main thread.
class EntityViewsHandler {
public:
    /// Created on first use; dropped with the process state.
    static EntityViewsHandler& Instance();

    /// The cached view of the look, made and stored on first request (also when there is none).
    EntityView* GetEntityView(EntityType entityType, const std::string& id, std::int32_t amount);
    /// Energy: (type, id, amount); ItemsPack: (type, id, band of the amount, -1 without settings);
    /// Resource: (type, currency or none, band, -1 without settings); every other type: (type, id).
    static std::size_t GetEntityHashCode(EntityType entityType, const std::string& id, std::int32_t amount);
    /// A new view of the look, or none for a type without a view kind.
    static std::unique_ptr<EntityView> CreateEntityView(EntityType rewardType, const std::string& id, std::int32_t amount);

    /// How many looks are cached (empty entries included).
    std::size_t CachedCount() const { return _views.size(); }

private:
    struct Key {
        EntityType type;
        std::string id;
        std::int32_t extra;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    static Key MakeKey(EntityType entityType, const std::string& id, std::int32_t amount);

    std::unordered_map<Key, std::unique_ptr<EntityView>, KeyHash> _views;
};

}  // namespace Game
