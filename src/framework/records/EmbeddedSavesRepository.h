#pragma once
// The index of the test saves shipped with the game, by collection, for the developer console.
#include <string>
#include <vector>

namespace Wendax {

/// Read on first use from the text asset "Saves/_EmbeddedSavesRepository": blocks of a
/// collection name, a line with the number of saves, then one save name per line; an empty
/// line or the end of the text ends the index. Collection names compare ignoring case, save
/// names exactly. Main thread.
class EmbeddedSavesRepository {
public:
    static constexpr const char* IndexResource = "Saves/_EmbeddedSavesRepository";

    /// In the index's order. The first use throws FormatException for a count that is not a
    /// number and DuplicateKeyException for a collection named twice; the next use reads again.
    static std::vector<std::string> GetCollections();
    /// KeyNotFoundException for a collection the index lacks.
    static const std::vector<std::string>& GetSaves(const std::string& collection);
    static bool ContainsCollection(const std::string& collection);
    static bool ContainsSave(const std::string& collection, const std::string& save);
    /// Forgets the index so the next use reads it again.
    static void ResetForTests();
};

}  // namespace Wendax
