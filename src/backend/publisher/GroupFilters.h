#pragma once
// The filter values of groups: those a group is created or updated with (GroupFiltersModifier)
// and those a listing searches by (GroupFiltersQuery). The game defines no filter kinds; an
// implementation adds them through the protected maps.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/data/JsonValue.h"

namespace Galvora {

class GroupFiltersModifier {
public:
    class IFilter {
    public:
        virtual ~IFilter() = default;
        virtual std::int32_t Id() const = 0;
        virtual Platform::JsonValue CreateJsonValue() const = 0;
    };

    virtual ~GroupFiltersModifier() = default;
    /// An object with one member per filter to set: the id in decimal, the filter's value.
    Platform::JsonValue GetFilters() const;
    /// An array of the ids to remove, as numbers.
    Platform::JsonValue GetRemovedFilters() const;

protected:
    std::map<std::int32_t, std::shared_ptr<const IFilter>> _filters;
    std::set<std::int32_t> _removedFilters;
};

class GroupFiltersQuery {
public:
    class IFilter {
    public:
        virtual ~IFilter() = default;
        /// The filter as the listing's "filter_fields" value carries it.
        virtual Platform::JsonValue ToJsonValue() const = 0;
    };

    virtual ~GroupFiltersQuery() = default;
    /// Each filter's compact JSON text, in the order of the ids.
    std::vector<std::string> GetSerializedFilters() const;

protected:
    std::map<std::int32_t, std::shared_ptr<const IFilter>> _filters;
};

}  // namespace Galvora
