#pragma once
// The content libraries as asset kinds of the store: each is made from its JSON document, and a
// document that does not fit is reported with the library and the member before the load fails.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"

namespace Game::LibraryDocuments {

/// Fills `library` from the document and runs its CheckDocument(ReadContext&), when it has one;
/// logs "The library document '<name>' does not fit: <why>" (the why names the member; once per
/// library, though each access tries again) and rethrows.
template <class L>
void Read(L& library, const std::vector<std::uint8_t>& bytes, const std::string& name) {
    try {
        const auto document = Platform::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!document.is_object()) throw Platform::SerializationException("The document is not an object.");
        Platform::ReadContext ctx(Platform::DataFormat::Text);
        Platform::RecordDescriptor<L>::Get().Read(document, library, ctx);
        // What member lists cannot say of a document: how its parts name each other.
        if constexpr (requires { library.CheckDocument(ctx); }) library.CheckDocument(ctx);
    } catch (const std::exception& error) {
        static std::set<std::string> logged;
        static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { logged.clear(); });
        if (logged.insert(name).second) Platform::Console::LogError("The library document '" + name + "' does not fit: " + error.what());
        throw;
    }
}

/// Registers the kind `name` (made by L(key, bytes)) once per process state.
template <class L>
void RegisterAssetType(const std::string& name) {
    static bool registered = false;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { registered = false; });
    if (registered) return;
    registered = true;
    Platform::Assets::AssetTypes::Register(name, [](const std::string& key, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Platform::Assets::Asset> {
        return std::make_shared<L>(key, bytes);
    });
}

}  // namespace Game::LibraryDocuments
