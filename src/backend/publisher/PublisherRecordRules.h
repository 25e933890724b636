#pragma once
// Rules the publisher's records share beyond their JSON settings: read-only views, hashes, and
// date-times the server sends as the zero value when it has none.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"

namespace Galvora {

/// Lists the publisher's calls hand out: shared read-only views of the records.
template <class I>
using ReadOnlyList = std::vector<std::shared_ptr<const I>>;

/// A record that carries a content hash.
class IHashable {
public:
    virtual ~IHashable() = default;
    virtual const std::optional<std::string>& Hash() const = 0;
};

class HashableExtensions {
public:
    /// The hash is neither missing nor empty.
    static bool HasHash(const IHashable& record) { return record.Hash() && !record.Hash()->empty(); }
};

/// The zero date-time (0001-01-01T00:00:00, a default value on the server) read as none.
inline std::optional<Platform::DateTime> NoneIfZero(std::optional<Platform::DateTime> value) {
    if (value && *value == Platform::DateTime()) return std::nullopt;
    return value;
}

}  // namespace Galvora
