#pragma once
// Collections a service can depend on to receive every registration of an abstraction X, first
// registered first. The container builds them; each holds its own copy of the element list.
#include <cstddef>
#include <memory>
#include <vector>

#include "app/ioc/CollectionTypes.h"
#include "app/ioc/ServiceTypeNames.h"
#include "platform/core/Errors.h"

namespace Vornis::Ioc {

/// A sequence of services.
template <class T>
class IEnumerable {
public:
    using Items = std::vector<std::shared_ptr<T>>;

    IEnumerable() = default;
    explicit IEnumerable(Items items) : _items(std::move(items)) {}

    typename Items::const_iterator begin() const { return _items.begin(); }
    typename Items::const_iterator end() const { return _items.end(); }

protected:
    Items _items;
};

/// A sequence of services with a known count.
template <class T>
class IReadOnlyCollection : public IEnumerable<T> {
public:
    using IEnumerable<T>::IEnumerable;
    std::size_t Count() const { return this->_items.size(); }
};

/// A counted sequence of services with access by index.
template <class T>
class IReadOnlyList : public IReadOnlyCollection<T> {
public:
    using IReadOnlyCollection<T>::IReadOnlyCollection;
    /// Throws IndexOutOfRangeException outside [0, Count).
    const std::shared_ptr<T>& operator[](std::size_t index) const;
};

/// Registers `Collection` as a collection of `Element` and returns its display name.
template <class Collection, class Element>
std::string CollectionTypeName(std::string_view name) {
    CollectionTypes::Register<Collection, Element>();
    return GenericTypeName<Element>(name);
}

}  // namespace Vornis::Ioc

template <class T>
const std::shared_ptr<T>& Vornis::Ioc::IReadOnlyList<T>::operator[](std::size_t index) const {
    if (index >= this->_items.size()) throw Platform::IndexOutOfRangeException();
    return this->_items[index];
}

// Making the Type of a collection registers it (see CollectionTypes).
#define IOC_COLLECTION_TYPE_NAME(Collection, text)                                                                 \
    template <class T>                                                                                             \
    struct Platform::TypeNameTrait<Vornis::Ioc::Collection<T>> {                                                   \
        static std::string Name() { return Vornis::Ioc::CollectionTypeName<Vornis::Ioc::Collection<T>, T>(text); } \
    };
IOC_COLLECTION_TYPE_NAME(IEnumerable, "System.Collections.Generic.IEnumerable")
IOC_COLLECTION_TYPE_NAME(IReadOnlyCollection, "System.Collections.Generic.IReadOnlyCollection")
IOC_COLLECTION_TYPE_NAME(IReadOnlyList, "System.Collections.Generic.IReadOnlyList")
#undef IOC_COLLECTION_TYPE_NAME
