#pragma once
// Offers keyed by id, enumerated in the order they were added: the read-only view every provider
// and the offers service hand out, and the one collection behind it.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "mail/MapValueIterator.h"
#include "platform/core/Errors.h"
#include "platform/data/OrderedMap.h"

namespace Wendax::Offers {

/// T is an offer type; the offers are held by shared pointers, so an offer kept through a
/// synchronisation is the same object. Main thread.
template <class T>
class IOffersReadOnlyCollection {
public:
    using Map = Platform::OrderedMap<std::string, std::shared_ptr<T>>;
    /// Walks the offers (as `const std::shared_ptr<T>&`) in the order they were added.
    using const_iterator = Mail::MapValueIterator<Map>;

    virtual ~IOffersReadOnlyCollection() = default;
    virtual std::size_t Count() const = 0;
    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
    virtual bool Contains(const std::string& id) const = 0;
    /// KeyNotFoundException for an id not held.
    virtual const std::shared_ptr<T>& GetOffer(const std::string& id) const = 0;
    /// The offer with that id, or null.
    virtual std::shared_ptr<T> FindOffer(const std::string& id) const = 0;
};

template <class T>
class OffersCollection final : public IOffersReadOnlyCollection<T> {
public:
    using typename IOffersReadOnlyCollection<T>::const_iterator;

    OffersCollection() = default;
    /// Each offer added by its id (DuplicateKeyException for an id twice, ArgumentNullException
    /// for a null offer).
    template <class Range>
    explicit OffersCollection(const Range& offers) {
        for (const auto& offer : offers) Add(offer);
    }

    /// One shared empty collection per offer type, never changed.
    static const std::shared_ptr<const OffersCollection>& Empty() {
        static const std::shared_ptr<const OffersCollection> empty = std::make_shared<const OffersCollection>();
        return empty;
    }

    std::size_t Count() const override { return _offers.size(); }
    bool IsReadOnly() const { return false; }
    const_iterator begin() const override { return const_iterator(_offers.begin()); }
    const_iterator end() const override { return const_iterator(_offers.end()); }

    bool Contains(const std::string& id) const override { return _offers.contains(id); }
    /// True when this very offer is held under its id. ArgumentNullException("offer") for null.
    bool Contains(const std::shared_ptr<T>& offer) const {
        if (!offer) throw Platform::ArgumentNullException("offer");
        const auto* held = _offers.TryGetValue(offer->Id());
        return held && *held == offer;
    }
    const std::shared_ptr<T>& GetOffer(const std::string& id) const override { return _offers.at(id); }
    std::shared_ptr<T> FindOffer(const std::string& id) const override {
        const auto* held = _offers.TryGetValue(id);
        return held ? *held : nullptr;
    }
    bool TryGetById(const std::string& id, std::shared_ptr<T>& offer) const {
        offer = FindOffer(id);
        return offer != nullptr;
    }

    /// ArgumentNullException("offer") for null; DuplicateKeyException for an id already held.
    void Add(std::shared_ptr<T> offer) {
        if (!offer) throw Platform::ArgumentNullException("offer");
        const std::string id = offer->Id();
        _offers.Add(id, std::move(offer));
    }
    /// Removes whatever offer is held under this offer's id; whether there was one.
    /// ArgumentNullException("offer") for null.
    bool Remove(const std::shared_ptr<T>& offer) {
        if (!offer) throw Platform::ArgumentNullException("offer");
        return RemoveById(offer->Id());
    }
    bool RemoveById(const std::string& id) { return _offers.erase(id) > 0; }
    void Clear() { _offers.clear(); }
    /// ArgumentException when the offers do not fit from `index` on.
    void CopyTo(std::span<std::shared_ptr<T>> array, std::size_t index) const {
        if (index > array.size() || array.size() - index < _offers.size())
            throw Platform::ArgumentException("The offers do not fit into the array from that index.", "array");
        for (const auto& [id, offer] : _offers) array[index++] = offer;
    }

private:
    typename IOffersReadOnlyCollection<T>::Map _offers;
};

}  // namespace Wendax::Offers
