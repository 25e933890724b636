#pragma once
// Walking the values of a keyed collection's map, as the letters and offers collections hand
// them out.
#include <cstddef>
#include <iterator>

namespace Wendax::Mail {

/// A forward iterator over the values (`const Map::mapped_type&`) of a map's entries, in the
/// map's order.
template <class Map>
class MapValueIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = typename Map::mapped_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    MapValueIterator() = default;
    explicit MapValueIterator(typename Map::const_iterator at) : _at(at) {}
    reference operator*() const { return _at->second; }
    pointer operator->() const { return &_at->second; }
    MapValueIterator& operator++() {
        ++_at;
        return *this;
    }
    MapValueIterator operator++(int) {
        auto was = *this;
        ++_at;
        return was;
    }
    friend bool operator==(const MapValueIterator& a, const MapValueIterator& b) { return a._at == b._at; }

private:
    typename Map::const_iterator _at;
};

}  // namespace Wendax::Mail
