#pragma once
// Authored assets made from the game's content documents when the asset registry lacks them.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "framework/Resources.h"
#include "framework/ScriptableAsset.h"
#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/JsonValue.h"
#include "platform/data/ValueCodec.h"

namespace Wendax::ContentAssets {

/// The content's JSON document of that name (Platform::Resources: registered text, else
/// "<name>.json" in the content folder); null when there is none or it is malformed (logged).
Platform::JsonValue ReadDocument(const std::string& name);
/// "Failed to read the content asset '<name>'." as an error, then the error itself.
void LogReadFailure(const std::string& name, const std::exception_ptr& error);
/// "The content asset '<name>' is missing." as an error.
void LogMissing(const std::string& name);

/// The member of a hand-read content document, read as records read their members: a whole
/// number within the type's range, a float within float's; `fallback` when it is missing. One of
/// another kind or out of range is logged ("<asset>: Cannot read member '<path>': <why>. The
/// member is skipped.", `path` being where the member sits in the document) and reads as
/// `fallback`, so a hostile number never reaches a conversion.
template <class T>
T ReadMember(const Platform::JsonValue& object, const std::string& member, T fallback, const std::string& asset,
             const std::string& path) {
    const auto found = object.is_object() ? object.find(member) : object.end();
    if (!object.is_object() || found == object.end()) return fallback;
    Platform::ReadContext ctx(Platform::DataFormat::Text);
    const auto scope = ctx.Member(path);
    try {
        Platform::DocumentReader reader(*found, Platform::DataFormat::Text);
        T value = fallback;
        Platform::ValueCodec<T>::Read(reader, value, ctx);
        return value;
    } catch (const Platform::SerializationException& error) {
        Platform::Console::LogError(asset + ": " + error.what() + " The member is skipped.");
        return fallback;
    }
}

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
