#pragma once
// The ids a service has marked (read, claimed, consumed, dismissed), as its state file stores them.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace Wendax::Mail {

/// Ids in the order they were recorded, each once, stored as a JSON array.
class IdSet {
public:
    bool Contains(const std::string& id) const { return _index.contains(id); }
    /// False when the id was there already.
    bool Add(const std::string& id);
    std::size_t Count() const { return _ids.size(); }
    const std::vector<std::string>& Ids() const { return _ids; }

private:
    std::vector<std::string> _ids;
    std::unordered_set<std::string> _index;
};

/// The converter of an id set that is null until first used: null or an array of strings (an id
/// twice is kept once).
struct IdSetConverter {
    void Write(const std::optional<IdSet>& value, Platform::ValueWriter& writer) const;
    void Read(Platform::ValueReader& reader, std::optional<IdSet>& value, Platform::ReadContext& ctx) const;
};

}  // namespace Wendax::Mail
