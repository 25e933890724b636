#pragma once
// Reading the economy's resource assets: member by member from their JSON document, loaded on
// first use, a missing one logged once.
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "framework/records/ContentAssets.h"
#include "state/OpenRecord.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordDescriptor.h"

namespace Game::ContentAssetReading {

// Member by member: one that does not fit is logged with its path and keeps its default.
template <class T>
void ReadMembers(T& asset, const Platform::JsonValue& document, const char* name) {
    const bool read = Game::OpenRecords::ReadMembers(asset, document, [&](const std::string&, const std::exception& error) {
        Platform::Console::LogError(std::string(name) + ": " + error.what() + " The member is skipped.");
    });
    if (!read) Platform::Console::LogError(std::string(name) + ": the content is not an object; it is not read.");
}

/// The list `member` of the document, entry by entry: an entry that does not fit is logged with
/// its path and left out; a member that is no list gives none (logged), a missing one none.
template <class T>
std::vector<T> ReadEntries(const Platform::JsonValue& document, const char* member, const char* name) {
    std::vector<T> entries;
    const auto found = document.is_object() ? document.find(member) : document.end();
    if (!document.is_object() || found == document.end() || found->is_null()) return entries;
    Platform::ReadContext ctx(Platform::DataFormat::Text);
    const auto scope = ctx.Member(member);
    if (!found->is_array()) {
        Platform::Console::LogError(std::string(name) + ": the member '" + member + "' is not a list; it is not read.");
        return entries;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const auto index = ctx.Index(i);
        try {
            Platform::DocumentReader reader((*found)[i], Platform::DataFormat::Text);
            T entry{};
            Platform::ValueCodec<T>::Read(reader, entry, ctx);
            entries.push_back(std::move(entry));
        } catch (const Platform::SerializationException& error) {
            Platform::Console::LogError(std::string(name) + ": " + error.what() + " The entry is skipped.");
        }
    }
    return entries;
}

/// The registered asset, else the content's; none when neither exists (logged once per name).
template <class T>
T* LoadLibrary(const char* name) {
    if (auto* library = Wendax::ScriptableSingleton<T>::Instance()) return library;
    auto loaded = Wendax::ContentAssets::LoadAsset<T>(
        name, [] { return Tovik::ScriptableAsset::CreateInstance<T>(); },
        [](T& asset, const Platform::JsonValue& document) { asset.ReadAsset(document); });
    if (loaded) return Wendax::ScriptableSingleton<T>::Instance();
    static std::set<std::string> logged;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { logged.clear(); });
    if (logged.insert(name).second) Platform::Console::LogError("The content asset '" + std::string(name) + "' is missing.");
    return nullptr;
}

}  // namespace Game::ContentAssetReading
