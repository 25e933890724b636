#pragma once
// A content library's asset kind: read from its document, registered with the asset store.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/Members.h"

namespace Game::ContentLibraryDocuments {

/// The document's members into `library` (described by T::Describe); AssetFormatException naming
/// the asset and the element for one that does not fit.
template <class T>
void Read(T& library, const std::string& key, const std::vector<std::uint8_t>& bytes) {
    try {
        Platform::ReadContext ctx(Platform::DataFormat::Text);
        Platform::RecordDescriptor<T>::Get().Read(Platform::JsonText::Parse(std::string(bytes.begin(), bytes.end())), library, ctx);
    } catch (const std::exception& error) {
        throw Platform::Assets::AssetFormatException("The library '" + key + "' cannot be read: " + error.what());
    }
}

/// Registers T as the asset kind T::AssetTypeName, made from its document (once is enough).
template <class T>
void RegisterAssetType() {
    static const bool registered = [] {
        Platform::Assets::AssetTypes::Register(T::AssetTypeName, [](const std::string& key, std::vector<std::uint8_t> bytes) {
            return std::make_shared<T>(key, bytes);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Game::ContentLibraryDocuments
