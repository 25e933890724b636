#pragma once
// An index by id over a list of a settings block, built on first use and kept. A repeated id is
// logged once and the first entry wins, so a list with a mistake still answers for every id.
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

#include "platform/core/Console.h"

namespace Game {

/// Keyed by the member `Key` of T (a string, a number or an enumeration; `id` by default). The
/// index holds positions into the list it was built from; a copy or a move of the owning record
/// starts without one. Main thread.
template <class T, auto Key = &T::id>
class IdLookup {
public:
    using KeyType = std::remove_cvref_t<decltype(std::declval<const T&>().*Key)>;

    IdLookup() = default;
    IdLookup(const IdLookup&) {}
    IdLookup(IdLookup&&) noexcept {}
    IdLookup& operator=(const IdLookup&) {
        Forget();
        return *this;
    }
    IdLookup& operator=(IdLookup&&) noexcept {
        Forget();
        return *this;
    }

    /// The first entry of `list` with `id`, or null. `listPath` names the list in the log.
    const T* Find(const std::vector<T>& list, const KeyType& id, const char* listPath) const {
        // A list replaced after the build (another size, another entry in place) is indexed again.
        if (!_built || _size != list.size()) Build(list, listPath);
        auto found = _index.find(id);
        if (found == _index.end()) return nullptr;
        if (found->second >= list.size() || list[found->second].*Key != id) {
            Build(list, listPath);
            found = _index.find(id);
            if (found == _index.end()) return nullptr;
        }
        return &list[found->second];
    }

private:
    void Forget() {
        _index.clear();
        _built = false;
    }
    void Build(const std::vector<T>& list, const char* listPath) const {
        _index.clear();
        _index.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (_index.emplace(list[i].*Key, i).second) continue;
            Platform::Console::LogError(std::string(listPath) + " lists the id '" + Text(list[i].*Key) +
                                        "' more than once; the first entry is kept.");
        }
        _size = list.size();
        _built = true;
    }

    static std::string Text(const KeyType& key) {
        if constexpr (std::is_enum_v<KeyType>)
            return std::to_string(static_cast<long long>(key));
        else if constexpr (std::is_arithmetic_v<KeyType>)
            return std::to_string(key);
        else
            return std::string(key);
    }

    mutable std::unordered_map<KeyType, std::size_t> _index;
    mutable std::size_t _size = 0;
    mutable bool _built = false;
};

}  // namespace Game
