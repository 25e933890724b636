/*
 * Indexes library entries by guid and by guid hash, keeping pointers to them and the first entry
 * for each key.
 */
#include "economy/AbstractLibrary.h"

namespace Game {

void LibraryCaches::Add(LibraryObject& entry, const std::string& libraryName) {
    _objects.try_emplace(entry.GuidString(), &entry);
    const auto hash = entry.GuidHash();
    auto [at, added] = _hashes.try_emplace(hash, &entry);
    // Adding the same guid twice is silent; only two different guids sharing a hash are logged.
    if (!added && at->second->GuidString() != entry.GuidString())
        Platform::Console::LogError(libraryName + ": the guid " + entry.GuidString() + " has the hash " + std::to_string(hash) +
                                    " of " + at->second->GuidString() + "; it is found by its guid only.");
}

}  // namespace Game
