/*
 * Turns a reward into a cache key, then returns the view stored under that key or builds and
 * stores one. MakeKey uses the hub's settings to fold amounts that look alike into one band.
 * GetEntityHashCode hashes the same key, so it agrees with the cache on what counts as one look.
 */
#include "economy/EntityViewsHandler.h"

#include <functional>

#include "economy/EntityViews.h"
#include "platform/core/ProcessState.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

// Amounts that cannot be banded share this value. If the settings become available later, the same
// reward gets a key with its real band and so a separate entry.
constexpr std::int32_t NoBand = -1;

const ResourcesSettings* HubResources() {
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return nullptr;
    try {
        return &hub->ResourcesSettings();
    } catch (const Platform::InvalidOperationException&) {
        return nullptr;  // the block is missing; logged when the hub was read
    }
}

std::int32_t ItemsPackBand(const std::string& id, std::int32_t amount) {
    const auto packType = InventoryPackTypeInfo::ParseDefined(id);
    const auto* resources = HubResources();
    const auto* settings = packType && resources ? resources->FindItemsPackSettings(*packType) : nullptr;
    return settings ? static_cast<std::int32_t>(settings->GetResourceDescriptor(amount)) : NoBand;
}

}  // namespace

EntityViewsHandler& EntityViewsHandler::Instance() {
    static std::unique_ptr<EntityViewsHandler> instance;
    // Registered once, while the null check below runs on each call, so the first call after a
    // reset builds a new, empty cache. References and view pointers taken before the reset must
    // not be used after it.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { instance.reset(); });
    if (!instance) instance = std::make_unique<EntityViewsHandler>();
    return *instance;
}

std::size_t EntityViewsHandler::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.id);
    hash = hash * 31u + static_cast<std::size_t>(key.type);
    // Going through uint32 keeps a negative extra from being sign-extended: band -1 adds
    // 4294967295 on 64-bit platforms too.
    return hash * 31u + static_cast<std::size_t>(static_cast<std::uint32_t>(key.extra));
}

EntityViewsHandler::Key EntityViewsHandler::MakeKey(EntityType entityType, const std::string& id, std::int32_t amount) {
    switch (entityType) {
        // The exact amount is part of the key, so energy 5 and energy 6 are two entries.
        case EntityType::Energy: return {entityType, id, amount};
        case EntityType::ItemsPack: return {entityType, id, ItemsPackBand(id, amount)};
        case EntityType::Resource: {
            // The currency, not the id's spelling, names the look: "gems" and "Gems" share a view.
            const auto currency = CurrencyInfo::ParseDefined(id);
            const auto* resources = HubResources();
            const auto* settings = currency && resources ? resources->FindResourceSettings(*currency) : nullptr;
            const std::int32_t band = settings ? static_cast<std::int32_t>(settings->GetResourceDescriptor(amount)) : NoBand;
            // An id that names no currency becomes "none" with band -1, so such ids share a single
            // empty view.
            return {entityType, currency ? std::to_string(static_cast<int>(*currency)) : std::string("none"), band};
        }
        default: return {entityType, id, 0};
    }
}

std::size_t EntityViewsHandler::GetEntityHashCode(EntityType entityType, const std::string& id, std::int32_t amount) {
    return KeyHash{}(MakeKey(entityType, id, amount));
}

EntityView* EntityViewsHandler::GetEntityView(EntityType entityType, const std::string& id, std::int32_t amount) {
    auto key = MakeKey(entityType, id, amount);
    if (auto found = _views.find(key); found != _views.end()) return found->second.get();
    // Built from the caller's id and amount, not from the key: a resource key holds the currency's
    // number as text, and the band has replaced the amount.
    auto view = CreateEntityView(entityType, id, amount);
    // Taken before the move below empties view. The object lives on the heap, so the pointer stays
    // valid when the map rehashes.
    EntityView* raw = view.get();
    _views.emplace(std::move(key), std::move(view));
    return raw;
}

std::unique_ptr<EntityView> EntityViewsHandler::CreateEntityView(EntityType rewardType, const std::string& id, std::int32_t amount) {
    switch (rewardType) {
        case EntityType::Resource: return std::make_unique<ResourceEntityView>(id, amount);
        case EntityType::Mechanic: return std::make_unique<MechanicsEntityView>(id);
        case EntityType::Furniture: return std::make_unique<FurnitureEntityView>(id);
        case EntityType::RecyclingObject: return std::make_unique<RecyclingObjectEntityView>(id);
        case EntityType::ItemsPack: return std::make_unique<ItemsPackEntityView>(id);
        case EntityType::DecorationItem: return std::make_unique<DecorationItemEntityView>(id);
        case EntityType::Avatar: return std::make_unique<AvatarEntityView>(id);
        case EntityType::Energy: return std::make_unique<EnergyEntityView>(amount);
        case EntityType::Info: return std::make_unique<InfoEntityView>(id);
        default: return nullptr;
    }
}

}  // namespace Game
