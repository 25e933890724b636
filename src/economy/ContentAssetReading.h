#pragma once
// Reading the economy's resource assets: member by member from their JSON document, loaded on
// first use, a missing one logged once.
#include <exception>
#include <set>
#include <string>

#include "framework/ScriptableSingleton.h"
#include "framework/records/ContentAssets.h"
#include "state/OpenRecord.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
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
