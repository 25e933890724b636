#pragma once
// Which types are service collections (a sequence, read-only collection or read-only list of X),
// and how to build one from X's resolved objects. Collection types register themselves the first
// time their Platform::Type is made, so every Type the container can be asked about is known.
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/core/Type.h"

namespace Vornis::Ioc {

/// What the container knows of one collection type.
struct CollectionType {
    /// The element abstraction X.
    const Platform::Type* Element;
    /// Builds the collection from objects that already point at X.
    std::shared_ptr<void> (*Create)(const std::vector<std::shared_ptr<void>>& items);
};

class CollectionTypes {
public:
    /// The collection description of `type`, or nothing when it is not a service collection.
    static std::optional<CollectionType> Find(const Platform::Type& type);

    template <class Collection, class Element>
    static void Register() {
        Add(typeid(Collection), CollectionType{&Platform::Type::Of<Element>(), &Create<Collection, Element>});
    }

private:
    static void Add(std::type_index type, CollectionType collection);

    template <class Collection, class Element>
    static std::shared_ptr<void> Create(const std::vector<std::shared_ptr<void>>& items) {
        typename Collection::Items typed;
        typed.reserve(items.size());
        for (const auto& item : items) typed.push_back(std::static_pointer_cast<Element>(item));
        return std::make_shared<Collection>(std::move(typed));
    }
};

}  // namespace Vornis::Ioc
