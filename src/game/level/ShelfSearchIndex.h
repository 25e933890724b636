#pragma once
// The level's index of shelves by id hash, by which restored items find their shelves.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/level/IShelf.h"

namespace Platform {
class GameObject;
}

namespace Game {

/// Holds raw pointers to shelves of the level's scene; rebuilt while the level loads and not
/// changed afterwards, so it lives no longer than the level. Main thread.
class ShelfSearchIndex : public IFindParrent {
public:
    static constexpr const char* RebuildMessage = "------------ Rebuild objects search index";

    /// Logs RebuildMessage as a warning, empties the index and registers every shelf below
    /// `levelRoot`, inactive ones included.
    void RebuildObjectsSearchIndex(const Platform::GameObject& levelRoot);
    /// Keyed by the string hash of `id`. A key held by another shelf keeps the first one and logs
    /// "Duplicate shelf hash '{0}', id: {1}, {2}"; the same shelf again is left alone.
    void AddShelfToSearchIndex(const std::string& id, IShelf& shelf);
    IShelf* FindShelfByHash(int idHash) const override;
    std::size_t Count() const { return _shelfs.size(); }

private:
    std::unordered_map<std::int32_t, IShelf*> _shelfs;
};

}  // namespace Game
