#pragma once
#include <memory>
#include <vector>

#include "app/ioc/ServiceBindingOptions.h"

namespace Vornis::Ioc {

class ServiceEntity;

/// The services bound to one abstraction, in registration order. A small immutable value: adding
/// makes a new collection and copies share the list.
class ServiceEntityCollection {
public:
    bool Empty() const { return !_entity && !_entities; }
    int Count() const;
    /// The most recently added entity (null when empty).
    const std::shared_ptr<ServiceEntity>& Last() const;
    /// Throws IndexOutOfRangeException outside [0, Count).
    const std::shared_ptr<ServiceEntity>& Item(int index) const;
    /// Options of the last binding added.
    ServiceBindingOptions BindingOptions() const { return _bindingOptions; }

    /// This collection with `entity` appended and `options` as its options.
    ServiceEntityCollection Add(std::shared_ptr<ServiceEntity> entity, ServiceBindingOptions options) const;

private:
    using List = std::vector<std::shared_ptr<ServiceEntity>>;

    std::shared_ptr<ServiceEntity> _entity;
    std::shared_ptr<const List> _entities;
    ServiceBindingOptions _bindingOptions = ServiceBindingOptions::None;
};

}  // namespace Vornis::Ioc
