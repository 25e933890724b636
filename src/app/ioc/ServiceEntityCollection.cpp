/*
 * Stores a single entity inline and switches to a shared list from the second one on, so _entity
 * and _entities are never both set.
 */
#include "app/ioc/ServiceEntityCollection.h"

#include "app/ioc/ServiceEntity.h"
#include "platform/core/Errors.h"

namespace Vornis::Ioc {

int ServiceEntityCollection::Count() const {
    if (_entities) return static_cast<int>(_entities->size());
    return _entity ? 1 : 0;
}

const std::shared_ptr<ServiceEntity>& ServiceEntityCollection::Last() const {
    return _entities ? _entities->back() : _entity;
}

const std::shared_ptr<ServiceEntity>& ServiceEntityCollection::Item(int index) const {
    // An empty collection has a count of 0, so index 0 throws as well.
    if (index < 0 || index >= Count()) throw Platform::IndexOutOfRangeException();
    return _entities ? (*_entities)[static_cast<std::size_t>(index)] : _entity;
}

ServiceEntityCollection ServiceEntityCollection::Add(std::shared_ptr<ServiceEntity> entity,
                                                     ServiceBindingOptions options) const {
    ServiceEntityCollection result;
    result._bindingOptions = options;
    if (Empty()) {
        result._entity = std::move(entity);
        return result;
    }
    // The list is copied rather than extended, because other collections may share it. Adding B to
    // a collection that holds A gives a new list {A, B}, while the original still holds A alone.
    auto list = _entities ? std::make_shared<List>(*_entities) : std::make_shared<List>(List{_entity});
    list->push_back(std::move(entity));
    result._entities = std::move(list);
    return result;
}

}  // namespace Vornis::Ioc
