#pragma once
// The base of the decoration model's content libraries: an asset kind of the store named
// T::AssetTypeName, made from its JSON document, whose instance registers the kind first.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/LibraryDocuments.h"
#include "economy/AbstractLibrary.h"

namespace Game {

template <class T, class Container>
class ContentLibrary : public AbstractLibrary<T, Container> {
public:
    /// The asset; null when it is missing or its document does not fit (logged).
    static T* Instance() {
        RegisterAssetType();
        return AbstractLibrary<T, Container>::Instance();
    }
    /// Registers the asset kind with the asset store (once per process state).
    static void RegisterAssetType() { LibraryDocuments::RegisterAssetType<T>(T::AssetTypeName); }

protected:
    explicit ContentLibrary(std::string key) : AbstractLibrary<T, Container>(std::move(key), T::AssetTypeName) {}
    /// SerializationException naming the member for a document that does not fit.
    void ReadDocument(const std::vector<std::uint8_t>& bytes) { LibraryDocuments::Read(static_cast<T&>(*this), bytes, T::AssetTypeName); }
};

}  // namespace Game
