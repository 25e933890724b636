#pragma once
// Finds a member name seen before in one object while a document is built from text or bytes: a
// repeated name keeps its first place and takes the last value. Small objects are searched, large
// ones get an index, so neither costs much.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

class RepeatedNames {
public:
    /// The place of `name` among the (name, value) items, or items.size() when it is new.
    template <class Items>
    std::size_t Find(std::string_view name, const Items& items) const {
        if (_index.empty()) {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].first == name) return i;
            return items.size();
        }
        auto it = _index.find(name);
        return it == _index.end() ? items.size() : it->second;
    }
    /// After an item was appended.
    template <class Items>
    void Added(const Items& items) {
        if (!_index.empty()) {
            _index.emplace(items.back().first, items.size() - 1);
        } else if (items.size() >= Small) {
            for (std::size_t i = 0; i < items.size(); ++i) _index.emplace(items[i].first, i);
        }
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    static constexpr std::size_t Small = 16;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _index;
};

}  // namespace Platform
