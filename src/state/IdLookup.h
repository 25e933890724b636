#pragma once
// An index by id over a list of a settings block, built on first use and kept. A repeated id is
// logged once and the first entry wins, so a list with a mistake still answers for every id.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Console.h"

namespace Game {

/// T has a string member `id`. The index holds positions into the list it was built from; a copy
/// or a move of the owning record starts without one. Main thread.
template <class T>
class IdLookup {
public:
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
    const T* Find(const std::vector<T>& list, const std::string& id, const char* listPath) const {
        // A list replaced after the build (another size, another entry in place) is indexed again.
        if (!_built || _size != list.size()) Build(list, listPath);
        auto found = _index.find(id);
        if (found == _index.end()) return nullptr;
        if (found->second >= list.size() || list[found->second].id != id) {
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
            if (_index.emplace(list[i].id, i).second) continue;
            Platform::Console::LogError(std::string(listPath) + " lists the id '" + list[i].id +
                                        "' more than once; the first entry is kept.");
        }
        _size = list.size();
        _built = true;
    }

    mutable std::unordered_map<std::string, std::size_t> _index;
    mutable std::size_t _size = 0;
    mutable bool _built = false;
};

}  // namespace Game
