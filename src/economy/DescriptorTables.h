#pragma once
// Lookup tables of the descriptor libraries: built from their list on first use, in order, and
// kept; a key listed twice is a configuration error of the content.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace Game::DescriptorTables {

/// The table of `list` by the member `key`, built into `table` when it has none.
/// DuplicateKeyException (the key's number) when two entries share a key; the table stays unbuilt.
template <class Key, class T>
const std::map<Key, const T*>& ByKey(std::optional<std::map<Key, const T*>>& table, const std::vector<T>& list, Key T::*key) {
    if (table) return *table;
    std::map<Key, const T*> built;
    for (const auto& entry : list)
        if (!built.emplace(entry.*key, &entry).second)
            throw Platform::DuplicateKeyException(std::to_string(static_cast<long long>(entry.*key)));
    return table.emplace(std::move(built));
}

}  // namespace Game::DescriptorTables
