#pragma once
// Authored assets made from the game's content documents when the asset registry lacks them.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "framework/Resources.h"
#include "framework/ScriptableAsset.h"
#include "platform/data/JsonValue.h"

namespace Wendax::ContentAssets {

/// The content's JSON document of that name (Platform::Resources: registered text, else
/// "<name>.json" in the content folder); null when there is none or it is malformed (logged).
Platform::JsonValue ReadDocument(const std::string& name);
/// "Failed to read the content asset '<name>'." as an error, then the error itself.
void LogReadFailure(const std::string& name, const std::exception_ptr& error);
/// "The content asset '<name>' is missing." as an error.
void LogMissing(const std::string& name);

/// The registry's asset at `name` when it is an A. Otherwise, when the registry holds nothing
/// there and the content has a document of that name: a new asset from `create`, filled by
/// `read` and registered under `name`. Null when neither exists (logged with `logMissing`), or
/// when `read` fails (logged).
template <class A>
std::shared_ptr<A> LoadAsset(const std::string& name, const std::function<std::shared_ptr<A>()>& create,
                             const std::function<void(A&, const Platform::JsonValue&)>& read, bool logMissing = false) {
    if (auto found = Tovik::Resources::Load<A>(name)) return found;
    if (Tovik::Resources::Load<Tovik::ScriptableAsset>(name)) return nullptr;  // another kind of asset
    auto document = ReadDocument(name);
    if (document.is_null()) {
        if (logMissing) LogMissing(name);
        return nullptr;
    }
    auto asset = create();
    try {
        read(*asset, document);
    } catch (...) {
        LogReadFailure(name, std::current_exception());
        return nullptr;
    }
    asset->SetName(name);
    Tovik::Resources::Register(name, asset);
    return asset;
}

}  // namespace Wendax::ContentAssets
