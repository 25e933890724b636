/*
 * Lends out containers and cells and takes them back, so that scrolling reuses objects instead of
 * copying templates. A pull takes the last live entry of the pool and falls back to a copy of the
 * template; a push parks the object, deactivated, under its root. Containers share one pool, while
 * cells have one per item type. Callers have to check for null, which a missing template gives.
 */
#include "catalogue/RedecorCollectionObjectsFactory.h"

#include <string>

#include "catalogue/RedecorObjectCollectionItemContainer.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace Game {

std::int32_t RedecorCollectionObjectsFactory::index = 0;

namespace {

/// Takes the last live entry of a pool; entries destroyed meanwhile are dropped.
template <class T>
T* TakeLast(std::vector<Platform::ObjectRef<T>>& pool) {
    // An entry leaves the pool whether or not its object still lives, so a pool of nothing but
    // destroyed objects ends up empty and gives null.
    while (!pool.empty()) {
        auto* item = pool.back().Get();
        pool.pop_back();
        if (item) return item;
    }
    return nullptr;
}

}  // namespace

RedecorObjectCollectionItemContainer* RedecorCollectionObjectsFactory::PullObjectContainer(Platform::Transform* parent) {
    if (auto* container = TakeLast(_containersPool.value)) {
        auto& object = container->GetGameObject();
        object.SetActive(true);
        object.GetTransform().SetParent(parent, false);
        // A container hidden before it was pooled comes back at scale zero, so without this it
        // would stay invisible.
        object.GetTransform().SetLocalScale({1, 1, 1});
        return container;
    }
    auto* original = _containerTemplate.Get();
    if (!original) {
        Platform::Console::LogError("Catalogue factory '" + Name() + "' has no container template; no container is made.");
        return nullptr;
    }
    auto& container = Platform::Object::Instantiate(*original, parent, false);
    container.GetGameObject().SetActive(true);
    return &container;
}

void RedecorCollectionObjectsFactory::PushObjectContainer(RedecorObjectCollectionItemContainer& container) {
    _containersPool.value.emplace_back(&container);
    auto* root = _containersRoot.Get();
    container.GetTransform().SetParent(root ? &root->GetTransform() : nullptr, false);
    container.GetGameObject().SetActive(false);
}

ObjectCollectionItemBase* RedecorCollectionObjectsFactory::PullObject(RedecorObjectCollectionItemType itemType, Platform::Transform* parent) {
    auto& byType = _objectsConfigsByType.value;
    // The map is built on the first pull and assigned only when complete. A duplicate type
    // therefore leaves it unset, and the next pull throws again. Later changes to the configs are
    // not picked up.
    if (!byType) {
        std::map<RedecorObjectCollectionItemType, CreatingConfig> map;
        for (const auto& entry : _objectsConfigs)
            if (!map.emplace(entry.itemType, entry).second)
                throw Platform::DuplicateKeyException(std::to_string(static_cast<int>(entry.itemType)));
        byType = std::move(map);
    }
    // A reused cell keeps its name and scale; the container sets the scale itself after pulling.
    if (auto* cell = TakeLast(_objectsPool.value[itemType])) {
        auto& object = cell->GetGameObject();
        object.SetActive(true);
        object.GetTransform().SetParent(parent, false);
        return cell;
    }
    auto entry = byType->find(itemType);
    auto* original = entry == byType->end() ? nullptr : entry->second.objectTemplate.Get();
    if (!original) {
        Platform::Console::LogError("Catalogue factory '" + Name() + "' has no cell template of item type " +
                                    std::to_string(static_cast<int>(itemType)) + "; no cell is made.");
        return nullptr;
    }
    auto& cell = Platform::Object::Instantiate(*original, parent, false);
    // The number is taken before it is raised: with index at 0 the cell becomes "Object_0" and the
    // next new one "Object_1".
    cell.GetGameObject().SetName("Object_" + std::to_string(index++));
    cell.GetGameObject().SetActive(true);
    return &cell;
}

void RedecorCollectionObjectsFactory::PushObject(ObjectCollectionItemBase& cell) {
    // The pool is chosen by the type the cell itself reports, which must match the type it was
    // pulled as for it to be found again.
    _objectsPool.value[cell.ItemType()].emplace_back(&cell);
    auto* root = _objectsRoot.Get();
    cell.GetTransform().SetParent(root ? &root->GetTransform() : nullptr, false);
    cell.GetGameObject().SetActive(false);
}

Platform::RectTransform* RedecorCollectionObjectsFactory::ObjectContainerRect() const {
    auto* original = _containerTemplate.Get();
    return original ? original->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
}

// Counts entries, including those whose object has been destroyed, since these are dropped only by
// a pull. Asking does not create a pool for the type.
std::size_t RedecorCollectionObjectsFactory::PooledObjects(RedecorObjectCollectionItemType itemType) const {
    auto pool = _objectsPool.value.find(itemType);
    return pool == _objectsPool.value.end() ? 0 : pool->second.size();
}

// The pools and the map by type are absent here because the copy constructor does not carry them
// over.
void RedecorCollectionObjectsFactory::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_containerTemplate);
    remap.Remap(_containersRoot);
    for (auto& entry : _objectsConfigs) remap.Remap(entry.objectTemplate);
    remap.Remap(_objectsRoot);
    remap.Remap(_objectPricesFactory);
    remap.Remap(_objectButtonsFactory);
}

}  // namespace Game
