#include "app/ioc/CollectionTypes.h"

#include <unordered_map>

namespace Vornis::Ioc {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, CollectionType> types;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

}  // namespace

std::optional<CollectionType> CollectionTypes::Find(const Platform::Type& type) {
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    auto it = registry.types.find(type.Index());
    if (it == registry.types.end()) return std::nullopt;
    return it->second;
}

void CollectionTypes::Add(std::type_index type, CollectionType collection) {
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    registry.types.emplace(type, collection);
}

}  // namespace Vornis::Ioc
